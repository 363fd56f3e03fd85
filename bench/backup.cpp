#include "harness/harness.h"
#include "harness/sample_history.h"
#include "strongbox/backups.h"
#include "support/lab.h"
#include "support/seed.h"

#include <QDir>

#include <filesystem>
#include <unistd.h>

namespace {

void copy_and_sync(const QFileInfo& source, const QDir& folder)
{
    QFile copy(folder.filePath(source.fileName()));
    std::filesystem::copy_file(source.filesystemFilePath(), copy.filesystemFileName());
    bench::require(copy.open(QIODevice::Append) && fsync(copy.handle()) == 0, "the plain copy is synced");
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    generate_history();
    support::seed_profile();
    support::seed_clinic();

    const auto empty_the_folder = [] {
        QDir(config::paths().BACKUP_DIR).removeRecursively();
        QDir().mkdir(config::paths().BACKUP_DIR);
    };
    const auto backup = [] { require(strongbox::manage_backups().success, "both backups are made"); };
    const auto plain_copy = [] {
        for (const QString& path : {config::paths().DB_HISTORY_PATH, config::paths().DB_PATH})
            copy_and_sync(QFileInfo(path), config::paths().BACKUP_DIR);
    };
    compare("The daily backup of 100,000 invoices", 2, {backup, empty_the_folder},
            {plain_copy, empty_the_folder});
}
