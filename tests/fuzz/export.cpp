// The export into an existing workbook: it either fails and leaves the file as it was, or writes sheets that
// read back as written while every other sheet reads as before; and it can export into its own work again.
#include "workbook.h"

#include "importer/xlsx/reader.h"
#include "importer/xlsx/writer.h"
#include "platform/error.h"
#include "platform/files.h"

#include <algorithm>

namespace {

using importer::xlsx::Sheet;
using records::Table;

/// The profile and a clinic as the export writes them, and a sheet that the workbook is unlikely to have.
/// Every cell holds a value, so each reads back as it stands.
QList<Sheet> exported_sheets()
{
    const importer::xlsx::Formatting formatting{{45, 24, 50}, {"Arial", 13, true}, {"Arial", 13}};
    return {
        {Table{"My Info",
               {"My Name", "My Address", "My Phone", "technicians"},
               {{" Lab ", "1 Main St\r\nKyiv", "0501", "Anna, Ivan"}}},
         std::nullopt},
        {Table{"Bright Smile",
               {"Work", "Unit Price", "Address"},
               {{"Crown", 150.0, "2 High St"},
                {"=Inlay", 0.1 + 0.2, "a_x0041_ & <b>"},
                {"Вінір 🦷", -1e300, "\t"}}},
         formatting},
        {Table{"Новий", {"Work", "Unit Price"}, {{"Cap", 7.5}}}, formatting},
    };
}

/// The tabs that the workbook must read back as, by the rule that the writer promises.
QList<Table> expected_after(QList<Table> tables, const QList<Sheet>& sheets)
{
    for (const Sheet& sheet : sheets) {
        const auto same = std::ranges::find_if(tables, [&](const Table& table) {
            return importer::xlsx::is_same_sheet_name(table.name, sheet.table.name);
        });
        if (same == tables.end())
            tables.append(sheet.table);
        else
            *same = sheet.table;
    }
    return tables;
}

/// Returns whether the export succeeded.
bool export_and_check(const QString& path, const QList<Sheet>& sheets)
{
    const QByteArray before = platform::read_file(path);
    std::optional<QList<Table>> read_before;
    try {
        read_before = importer::xlsx::read_workbook(path);
    } catch (const platform::Error&) {
    }

    try {
        importer::xlsx::write_sheets(path, sheets);
    } catch (const platform::Error& error) {
        if (platform::read_file(path) != before)
            fuzz::fail("a failed export leaves the file as it was", platform::error_text(error));
        return false;
    }

    QList<Table> after;
    try {
        after = importer::xlsx::read_workbook(path);
    } catch (const platform::Error& error) {
        fuzz::fail("what the export wrote can be read", platform::error_text(error));
    }
    for (const Sheet& sheet : sheets) {
        if (!after.contains(sheet.table))
            fuzz::fail("each exported sheet reads back as written", fuzz::describe(after));
    }
    if (read_before && after != expected_after(*read_before, sheets))
        fuzz::fail("every other sheet reads as before",
                   fuzz::describe(*read_before) + "\n----\n" + fuzz::describe(after));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<QString> path = fuzz::workbook_file(data, size);
    if (!path)
        return 0;

    const QList<Sheet> sheets = exported_sheets();
    if (export_and_check(*path, sheets) && !export_and_check(*path, sheets))
        fuzz::fail("the export writes again into what it wrote");
    return 0;
}
