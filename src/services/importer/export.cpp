#include "importer/importer.h"

#include "config/config.h"
#include "database/user_tables.h"
#include "importer/layout.h"
#include "platform/error.h"

#include <QFile>

#include <algorithm>

namespace importer {
namespace {

/// A clinic is never shortened or left out to fit: the next import would remove it.
void check_sheet_name(const QString& name, const QList<xlsx::Sheet>& earlier, const i18n::Translator& t)
{
    const auto has_the_name = [&](const xlsx::Sheet& sheet) {
        return xlsx::is_same_sheet_name(sheet.table.name, name);
    };
    if (!xlsx::is_valid_sheet_name(name) || std::ranges::any_of(earlier, has_the_name))
        throw platform::Error(t("export_invalid_name", {{"name", name}}));
}

/// Why the export was refused, in the user's language.
QString reason(const std::exception& error, const i18n::Translator& t)
{
    using xlsx::SheetTooLarge;
    if (const auto* sheet = dynamic_cast<const SheetTooLarge*>(&error)) {
        return t(sheet->cause == SheetTooLarge::Cause::Sheet ? "export_sheet_too_large"
                                                             : "export_sheet_beside_too_much",
                 {{"sheet", sheet->sheet}});
    }
    if (dynamic_cast<const xlsx::TooLarge*>(&error) != nullptr)
        return t("workbook_too_large");
    return platform::error_text(error);
}

} // namespace

records::Outcome export_to_excel()
{
    const i18n::Translator t{database::get_my_info().preferences.language};
    if (!QFile::exists(config::paths().DB_PATH))
        return {false, t("export_db_not_found")};

    try {
        QList<xlsx::Sheet> sheets;
        for (const records::Table& table : database::read_exported_tables()) {
            const xlsx::Sheet sheet = sheet_from_table(table);
            check_sheet_name(sheet.table.name, sheets, t);
            sheets.append(sheet);
        }
        // The sheet that the next import takes for a table is the one to hold it.
        xlsx::write_sheets(config::paths().EXCEL_FILE_PATH, sheets, stand_for_one_table);
        return {true, t("export_success", {{"count", QString::number(sheets.size())}})};
    } catch (const std::exception& error) {
        return {false, t("export_critical_error", {{"error", reason(error, t)}})};
    }
}

} // namespace importer
