#include "harness/harness.h"
#include "importer/importer.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/workbook_peer.h"

#include <QDir>

namespace {

constexpr auto kWritePriceLists = R"py(
    header = ['Work', 'Unit Price', 'Address', 'Doctor', 'Doctor Email']
    def price_list(clinic):
        return [header] + [[f'Коронка {clinic}-{row}', 100 + row / 4, f'{clinic} Main Street',
                            f'Dr. Adams {row % 7}', f'doctor{row % 7}@clinic{clinic}.test'] for row in range(400)]
    save({'My Info': [['My Name'], ['Lab']]} | {f'Clinic {clinic}': price_list(clinic) for clinic in range(50)})
)py";

// Timed inside Python, so that starting the interpreter does not count.
constexpr auto kTimeLoading = R"py(
    import statistics, timeit
    print(1000 * statistics.median(timeit.repeat(load, number=1, repeat=5)))
)py";

} // namespace

void bench::run()
{
    const support::Lab lab;
    support::seed_profile();
    support::openpyxl(kWritePriceLists);

    const auto import_all = [] {
        require(importer::migrate_all_sheets().message.count("400 items imported") == 50,
                "every row is imported");
    };
    const auto forget_backups = [] { QDir(config::paths().BACKUP_DIR).removeRecursively(); };

    const QString target = "Importing 50 sheets of 400 rows";
    expect_ratio(target, 0.25, time_of(target, {import_all, forget_backups}),
                 support::openpyxl(kTimeLoading).first().toDouble());
}
