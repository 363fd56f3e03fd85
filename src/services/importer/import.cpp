/*
 * Brings the directory database in line with the workbook. `migrate_all_sheets` makes the backup,
 * reads and checks the whole workbook, and only then hands its sheets to a `Mirror` working on a
 * write connection. The mirror first drops the tables that no sheet names, then takes the sheets
 * in turn, each in a savepoint of its own, so that a bad sheet becomes a log line while the others
 * go on. An exception that leaves `apply` ends the import, and the handlers at the end turn it
 * into a failed outcome.
 */
#include "importer/importer.h"

#include "config/config.h"
#include "database/clinic_names.h"
#include "database/connection.h"
#include "database/processes.h"
#include "database/user_tables.h"
#include "importer/layout.h"
#include "importer/xlsx/reader.h"
#include "importer/xlsx/writer.h"
#include "platform/error.h"
#include "strongbox/backups.h"

#include <QFileInfo>

#include <algorithm>

namespace importer {
namespace {

constexpr std::chrono::seconds kLockTimeout(60);

/// Rolls the import back; its text is the failed sheets' lines of the log.
class EverySheetFailed : public platform::Error {
public:
    using Error::Error;
};

// Skipping concerns the taking alone: `drop_tables_without_sheet` still counts these names, so a
// clinic whose sheet is empty keeps its table and its old rows.
bool is_ignored(const records::Table& sheet)
{
    return sheet.rows.isEmpty() || sheet.name == "Clinics" || sheet.name == "Sheet1" || sheet.name == "dnt";
}

void check_template(const QList<records::Table>& sheets)
{
    // A workbook with the profile alone would name no clinic, and the price lists would all be
    // dropped. The name is compared exactly, so "my info" does not count.
    if (sheets.size() < 2 || std::ranges::count(sheets, kProfileSheet, &records::Table::name) == 0)
        throw platform::Error("Invalid template: 'My Info' sheet missing or file too small");
}

/// The work of one import inside its transaction.
class Mirror {
public:
    Mirror(database::Connection& db, i18n::Translator translator)
        : db_(db)
        , t_(translator)
    {
    }

    /// Returns the log.
    QStringList apply(const QList<records::Table>& sheets)
    {
        drop_tables_without_sheet(sheets);
        for (const records::Table& sheet : sheets) {
            if (!is_ignored(sheet))
                try_sheet(sheet);
        }
        // A sheet that `take_table` passes over for missing columns counts as neither taken nor
        // failed. One such sheet beside one that fails therefore still ends here, and the tables
        // dropped above come back with the rollback.
        if (!failures_.isEmpty() && !any_taken_)
            throw EverySheetFailed(failures_.join('\n'));
        return log_messages_;
    }

private:
    void drop_tables_without_sheet(const QList<records::Table>& sheets)
    {
        QStringList excel_table_names;
        for (const records::Table& sheet : sheets)
            excel_table_names.append(database::table_name_of(sheet.name));
        for (const QString& table : database::drop_tables_except(db_, excel_table_names))
            log_messages_.append(t_("import_deleted_table", {{"table", database::clinic_name_of(table)}}));
    }

    void try_sheet(const records::Table& sheet)
    {
        const bool is_profile = sheet.name == kProfileSheet;
        try {
            log_messages_.append(
                db_.in_savepoint([&] { return is_profile ? take_profile(sheet) : take_table(sheet); }));
        } catch (const std::exception& error) {
            // Without its transaction the import can neither keep the earlier sheets nor undo them
            // later, so going on with the next sheet is no option.
            if (db_.transaction_lost())
                throw;
            // Kept apart from the log, which also lists deletions: after a rollback those must not
            // be reported as done.
            failures_.append(t_(is_profile ? "import_myinfo_error" : "import_sheet_error",
                                {{"sheet", sheet.name}, {"error", platform::error_text(error)}}));
            log_messages_.append(failures_.last());
        }
    }

    QString take_profile(const records::Table& sheet)
    {
        // `profile_from_sheet` needs a first row; `is_ignored` has already turned away a sheet
        // without one.
        database::write_profile_row(db_, profile_from_sheet(sheet));
        any_taken_ = true;
        return t_("import_myinfo_updated");
    }

    QString take_table(const records::Table& sheet)
    {
        // Such a clinic could never be exported again.
        if (!xlsx::is_valid_sheet_name(sheet.name))
            throw platform::Error(t_("import_invalid_name"));

        records::Table table = table_from_sheet(sheet);
        // Sheets "A B" and "A_B" both lead to the table "A_B"; without this check the second would
        // replace the rows of the first. A sheet that failed is not in the list, so a later one
        // alike can still be taken.
        if (const QString earlier = taken_alike(sheet.name); !earlier.isEmpty())
            throw platform::Error(t_("import_same_clinic", {{"sheet", earlier}}));
        // Tested ahead of the reserved names, so that this table is judged by its columns alone.
        if (table.name == database::kProcessesTable)
            check_process_columns(table);
        else if (database::is_reserved_name(table.name))
            throw platform::Error(t_("import_reserved_name"));
        else if (is_price_list(table)) {
            // The added columns take room in the exported sheet too, so they must be there before
            // the size is checked.
            table = with_standard_columns(std::move(table));
            check_exportable(table);
        } else {
            return t_("import_missing_cols", {{"sheet", sheet.name}});
        }

        database::replace_table(db_, table);
        any_taken_ = true;
        taken_sheets_.append(sheet.name);
        return t_("import_sheet_success",
                  {{"sheet", sheet.name}, {"count", QString::number(table.rows.size())}});
    }

    /// The sheet taken before that stands for this one's table: SQLite would take its table for this one, or
    /// the export write the table into it.
    QString taken_alike(const QString& sheet) const
    {
        const auto alike = std::ranges::find_if(
            taken_sheets_, [&](const QString& taken) { return stand_for_one_table(taken, sheet); });
        return alike == taken_sheets_.end() ? QString() : *alike;
    }

    /// A price list that is taken must be written again by the next export.
    void check_exportable(const records::Table& table) const
    {
        try {
            // Builds the sheet just as `export_to_excel` would and discards it. Other exceptions
            // pass on to `try_sheet`, which logs them for this sheet.
            xlsx::check_writable(sheet_from_table(table));
        } catch (const xlsx::SheetTooLarge&) {
            throw platform::Error(t_("import_too_large_to_export"));
        }
    }

    void check_process_columns(const records::Table& table) const
    {
        // Only the first missing column is reported; columns beyond the required ones are
        // accepted.
        for (const QString& column : database::process_column_names()) {
            if (!table.columns.contains(column))
                throw platform::Error(t_("import_missing_column", {{"column", column}}));
        }
    }

    database::Connection& db_;
    i18n::Translator t_;
    QStringList log_messages_;
    QStringList failures_;
    QStringList taken_sheets_;
    // Set by the profile as well, so a workbook in which only "My Info" succeeds is still
    // committed.
    bool any_taken_ = false;
};

} // namespace

records::Outcome migrate_all_sheets()
{
    const i18n::Translator t{database::get_my_info().preferences.language};
    const QFileInfo workbook(config::paths().EXCEL_FILE_PATH);
    if (!workbook.exists())
        return {false, t("system_error") + ": '" + workbook.fileName() + '\''};

    // Stands outside the `try`, so a failed backup reaches the caller as an exception and nothing
    // is changed. A missing workbook has returned before it.
    strongbox::back_up_before_changing(strongbox::Database::Directory);

    try {
        // Reading and checking come before the connection is opened, so a slow or damaged workbook
        // does not hold up other users of the database.
        const QList<records::Table> sheets = xlsx::read_workbook(workbook.filePath());
        check_template(sheets);
        const QStringList log = database::get_safe_db_connection(
            config::paths().DB_PATH, [&](database::Connection& db) { return Mirror(db, t).apply(sheets); },
            database::Access::Write, kLockTimeout);
        return {true, log.isEmpty() ? t("import_up_to_date") : log.join('\n')};
    } catch (const EverySheetFailed& error) {
        // Must precede the general handler: this text is already a list of complete, translated
        // lines and needs no "critical error" around it.
        return {false, platform::error_text(error)};
    } catch (const xlsx::TooLarge&) {
        return {false, t("import_critical_error", {{"error", t("workbook_too_large")}})};
    } catch (const std::exception& error) {
        return {false, t("import_critical_error", {{"error", platform::error_text(error)}})};
    }
}

} // namespace importer
