#include "harness/harness.h"
#include "harness/sample_history.h"
#include "strongbox/backups.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QDir>

void bench::run()
{
    const support::Lab lab;
    generate_history();
    support::seed_profile();
    support::seed_clinic();

    // A copy left from an earlier go would spare the next one work, so both have to be made anew.
    const auto empty_the_folder = [] {
        QDir(config::paths().BACKUP_DIR).removeRecursively();
        QDir().mkdir(config::paths().BACKUP_DIR);
    };
    const auto backup = [] {
        const strongbox::DailyBackup done = strongbox::manage_backups();
        require(done.copies().success && done.damaged.isEmpty(), "both backups are made");
    };
    const auto bare_check = [] {
        for (const QString& path : {config::paths().DB_HISTORY_PATH, config::paths().DB_PATH})
            require(support::run_sql(path, "PRAGMA quick_check") == QStringList{"ok"}, "the check passes");
    };
    compare("The daily backup of 100,000 invoices with its check", 1.5, {backup, empty_the_folder},
            {bare_check, {}});
}
