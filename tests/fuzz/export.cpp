// The export into an existing workbook: it either refuses the workbook and leaves the file as it was, or
// writes each sheet into the one that the import takes for it, where it reads back as written, while every
// other sheet reads as before; and it can export into its own work again. Its read-back never refuses what
// the writer took.
#include "workbook.h"

#include "importer/layout.h"
#include "importer/xlsx/package.h"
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

/// A tab of a workbook and what it reads as, on its own; nothing where it cannot be read.
struct Tab {
    QString name;
    std::optional<Table> table;

    bool operator==(const Tab&) const = default;
};

/// Nothing when the file is no workbook at all.
std::optional<QList<Tab>> read_tabs(const QString& path)
{
    try {
        const importer::xlsx::Package package(importer::xlsx::unzip_file(path));
        QList<Tab> tabs;
        for (const importer::xlsx::SheetEntry& sheet : package.sheets()) {
            Tab& tab = tabs.emplace_back(Tab{sheet.name, std::nullopt});
            try {
                tab.table = importer::xlsx::WorkbookReader(package).read(sheet);
            } catch (const platform::Error&) {
            }
        }
        return tabs;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

QString describe(const QList<Tab>& tabs)
{
    QList<Table> tables;
    for (const Tab& tab : tabs)
        tables.append(tab.table.value_or(Table{tab.name + " (cannot be read)"}));
    return fuzz::describe(tables);
}

/// Whether the tab holds the sheet under a name that the import takes for the sheet's.
bool holds_sheet(const Tab& tab, const Sheet& sheet)
{
    const QString& name = sheet.table.name;
    return tab.table == Table{tab.name, sheet.table.columns, sheet.table.rows}
           && (tab.name == name || importer::stand_for_one_table(tab.name, name));
}

/// A tab as the workbook must read back: as it read before, or as the sheet written in its place.
struct Expected {
    Tab tab;
    const Sheet* written = nullptr;

    /// The written sheet may give the tab another name, but one that differs only in case, so that it shares
    /// no name with another tab.
    bool holds(const Tab& after) const
    {
        return written == nullptr
                   ? after == tab
                   : holds_sheet(after, *written) && importer::xlsx::is_same_sheet_name(after.name, tab.name);
    }
};

/// The tabs that the workbook must read back as, by the rule that the writer promises: each sheet takes the
/// place of the first tab that the import takes for one with it, else of the tab of its name.
QList<Expected> expected_after(const QList<Tab>& tabs, const QList<Sheet>& sheets)
{
    QList<Expected> expected;
    for (const Tab& tab : tabs)
        expected.append({tab});
    for (const Sheet& sheet : sheets) {
        const QString& name = sheet.table.name;
        auto same = std::ranges::find_if(
            tabs, [&](const Tab& tab) { return importer::stand_for_one_table(tab.name, name); });
        if (same == tabs.end())
            same = std::ranges::find_if(
                tabs, [&](const Tab& tab) { return importer::xlsx::is_same_sheet_name(tab.name, name); });
        if (same == tabs.end())
            expected.append({Tab{name, sheet.table}});
        else
            expected[same - tabs.begin()].written = &sheet;
    }
    return expected;
}

bool reads_as(const QList<Tab>& after, const QList<Expected>& expected)
{
    return std::ranges::equal(expected, after,
                              [](const Expected& tab, const Tab& read) { return tab.holds(read); });
}

/// Returns whether the export succeeded.
bool export_and_check(const QString& path, const QList<Sheet>& sheets)
{
    const QByteArray before = platform::read_file(path);
    const std::optional<QList<Tab>> read_before = read_tabs(path);

    try {
        importer::xlsx::write_sheets(path, sheets, importer::stand_for_one_table);
    } catch (const platform::Error& error) {
        if (platform::read_file(path) != before)
            fuzz::fail("a failed export leaves the file as it was", platform::error_text(error));
        // The read-back turns a fault of the writer into a refusal; every other refusal is the workbook's.
        if (platform::error_text(error) == "The workbook would not read back as it was written")
            fuzz::fail("what the writer takes, it writes so that it reads back");
        return false;
    }

    const std::optional<QList<Tab>> after = read_tabs(path);
    if (!after)
        fuzz::fail("what the export wrote is a workbook");
    for (const Sheet& sheet : sheets) {
        if (std::ranges::none_of(*after, [&](const Tab& tab) { return holds_sheet(tab, sheet); }))
            fuzz::fail("each exported sheet reads back as written", describe(*after));
    }
    // A sheet that could not be read before is only kept as it was.
    if (read_before && !reads_as(*after, expected_after(*read_before, sheets)))
        fuzz::fail("every other sheet reads as before",
                   describe(*read_before) + "\n----\n" + describe(*after));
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
