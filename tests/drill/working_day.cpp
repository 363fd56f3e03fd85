/*
 * Builds the steps that the drills disturb, and reads back what they leave. Two days of backup,
 * invoice, payout, export, price and import steps are followed by a restore of each database, 2 *
 * 8 + 2 = 18 steps in all. The steps are closures that run later and rely on what earlier ones
 * stored, so they must be taken in order. A failure inside a step comes out as false, while the
 * checks at the end read the files directly.
 */
#include "working_day.h"

#include "database/invoices.h"
#include "database/schema.h"
#include "daybook/history.h"
#include "daybook/payouts.h"
#include "importer/importer.h"
#include "importer/xlsx/reader.h"
#include "strongbox/backups.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QFile>

namespace drill {
namespace {

using strongbox::Database;

constexpr int kDays = 2;
// The seeding, the price raise and the workbook check all depend on this count.
constexpr int kClinics = 4;

/// Long enough to span many pages of the database, so that half a write could show.
records::InvoiceDraft long_invoice(int lines)
{
    records::InvoiceDraft draft = support::sample_draft();
    draft.items = QList<records::WorkItem>(lines, draft.items.first());
    draft.total = lines * draft.items.first().total;
    return support::distributed(draft, records::Distribution(lines, {"Anna", "Milling", "2", 20}));
}

records::InvoiceId newest_invoice()
{
    // The history must not be empty here, which holds because each day saves an invoice before it
    // updates one.
    return daybook::get_filtered_history().first().id;
}

bool pay_anna()
{
    const records::PayoutBasis basis = daybook::get_payout_basis("Anna", {});
    records::Payout payout;
    for (const records::TechnicianJob& job : basis.stored_jobs) {
        // Paid jobs are left out of both the ids and the amount, so that the two describe the same
        // jobs.
        if (!job.is_paid_to_tech) {
            payout.unpaid_job_ids << job.id;
            payout.amount += job.qty * job.price;
        }
    }
    return daybook::record_payout(basis, payout, config::now().date(), "Salary");
}

void raise_all_prices()
{
    // Changes the tables Clinic_0 to Clinic_3 over one connection. Coming between export and
    // import, the raise makes the stored prices differ from those in the workbook.
    database::get_safe_db_connection(config::paths().DB_PATH, [](database::Connection& db) {
        for (int clinic = 0; clinic < kClinics; ++clinic)
            db.run(QString(R"sql(UPDATE Clinic_%1 SET "Unit Price (USD)" = "Unit Price (USD)" + 1)sql")
                       .arg(clinic));
    });
}

bool restore(Database database)
{
    // Takes the first backup listed, so at least one must exist; the restores therefore come after
    // the backup steps.
    return strongbox::restore_backup(strongbox::get_available_backups(database).first().path, database)
        .success;
}

/// A step whose action either throws or has succeeded, unless it says so itself.
template <typename Action>
Step step(const QString& name, Action action)
{
    // The action is copied into the closure, which outlives this call. An action that returns
    // nothing counts as successful once it returns; the compile-time branch keeps the result bool
    // in both cases. Only exceptions derived from std::exception become false.
    return {name, [action] {
                try {
                    if constexpr (std::is_void_v<std::invoke_result_t<Action>>)
                        return action(), true;
                    else
                        return action();
                } catch (const std::exception&) {
                    return false;
                }
            }};
}

} // namespace

QList<Step> prepare_working_days(support::Lab& lab)
{
    // Without a password, whose sealed form differs from run to run.
    support::seed_profile({{database::ProfileField::Password, ""}});
    // Gives each clinic 200 equal price rows, 800 in all, so that a price raise touches many rows.
    for (int clinic = 0; clinic < kClinics; ++clinic)
        support::seed_clinic("Clinic " + QString::number(clinic),
                             QList<support::PriceRow>(200, support::sample_prices().first()));
    daybook::init_daybook();

    QList<Step> steps;
    for (int day = 1; day <= kDays; ++day) {
        // The lab is captured by reference and must outlive the steps; the day is copied, as the
        // loop variable is gone when the step runs.
        const auto back_up = [&lab, day] {
            // A fixed clock gives every run the same dates, and each day its own.
            lab.set_now(QDate(2026, 4, day).startOfDay());
            return strongbox::manage_backups().copies().success;
        };
        // The update replaces the 300 lines just saved with 400, so it has to rewrite and to grow
        // the invoice.
        steps << step("backup", back_up) << step("save", [] { database::save_to_history(long_invoice(300)); })
              << step("payout", pay_anna)
              << step("update", [] { database::update_invoice_in_db(newest_invoice(), long_invoice(400)); })
              << step("export", [] { return importer::export_to_excel().success; })
              << step("prices", raise_all_prices)
              << step("import", [] { return importer::migrate_all_sheets().success; })
              << step("prices", raise_all_prices);
    }
    return steps << step("restore", [] { return restore(Database::History); })
                 << step("restore", [] { return restore(Database::Directory); });
}

QStringList stored_data()
{
    QStringList rows;
    for (const QString& path : {config::paths().DB_PATH, config::paths().DB_HISTORY_PATH}) {
        // Table names are put among the values, so a row that ends up in another table changes the
        // list. The order counts too, since callers compare whole lists.
        for (const QString& table :
             support::run_sql(path, "SELECT name FROM sqlite_master WHERE type = 'table'"))
            rows << table << support::run_sql(path, "SELECT * FROM " + database::quoted(table));
    }
    return rows;
}

void expect_sound_files()
{
    QStringList databases{config::paths().DB_PATH, config::paths().DB_HISTORY_PATH};
    for (const Database database : {Database::History, Database::Directory}) {
        for (const strongbox::BackupEntry& backup : strongbox::get_available_backups(database))
            databases << backup.path;
    }
    // SQLite answers with the single row "ok" when it finds no damage; any other answer lists the
    // problems.
    for (const QString& path : databases)
        EXPECT_EQ(support::run_sql(path, "PRAGMA integrity_check"), QStringList{"ok"}) << path.toStdString();

    // A drill may stop before the first export, when there is no workbook to read.
    if (const QString workbook = config::paths().EXCEL_FILE_PATH; QFile::exists(workbook)) {
        // More than 4 sheets means one for each clinic and at least one other.
        EXPECT_GT(importer::xlsx::read_workbook(workbook).size(), kClinics);
    }
}

} // namespace drill
