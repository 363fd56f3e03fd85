#include "database/processes.h"

#include "config/config.h"
#include "database/clinic_names.h"
#include "database/schema.h"
#include "platform/console.h"
#include "platform/error.h"

namespace database {

QMap<QString, QStringList> get_tech_processes_dict()
{
    try {
        Connection db(config::paths().DB_PATH);
        QMap<QString, QStringList> processes;
        if (table_exists(db, kProcessesTable)) {
            for (const Row& row : db.query("SELECT technician, process_name FROM Tech_Processes"))
                processes[row.text(0)] << row.text(1);
        }
        return processes;
    } catch (const std::exception& error) {
        platform::print_line("Error reading tech processes: " + platform::error_text(error));
        return {};
    }
}

records::Distribution with_process_prices(records::Distribution rows)
{
    QMap<std::pair<QString, QString>, double> prices;
    const auto read = [&prices](Connection& db) {
        if (!table_exists(db, kProcessesTable))
            return;
        for (const Row& row : db.query("SELECT technician, process_name, price FROM Tech_Processes"))
            prices[{row.text(0), row.text(1)}] = row.real(2);
    };
    get_safe_db_connection(config::paths().DB_PATH, read, Access::Read);

    for (records::DistributionRow& row : rows)
        row.price = prices.value({row.tech, row.proc});
    return rows;
}

} // namespace database
