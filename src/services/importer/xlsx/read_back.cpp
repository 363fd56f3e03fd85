/*
 * Decides which tab each written sheet replaces, then verifies a packed workbook against what its
 * tabs should hold. A `ReadBack` has to be built before the package is changed, since it takes
 * digests of the parts that stay. Checking unzips the result and reads it with the same reader as
 * an import: written sheets are compared cell by cell, the others by digest.
 */
#include "importer/xlsx/read_back.h"

#include "importer/xlsx/reader.h"
#include "platform/error.h"

#include <QCryptographicHash>

#include <algorithm>

namespace importer::xlsx {
namespace {

QByteArray digest_of(const QByteArray& part)
{
    // A tab that stays is remembered by 32 bytes instead of a copy of its part.
    return QCryptographicHash::hash(part, QCryptographicHash::Sha256);
}

/// The rows with a value of a sheet into which `table` was written: its columns in row 1, each row below.
std::vector<SheetRow> rows_of(const records::Table& table)
{
    // Has to give exactly what `WorkbookReader::read_rows` gives for the written sheet, so missing
    // cells and rows without a value are left out here as well.
    std::vector<SheetRow> rows;
    const auto add = [&](qsizetype index, const records::Table::Row& values) {
        // Index 0 is the header in row 1, so `table.rows[0]` gets number 2.
        SheetRow row{static_cast<unsigned>(index + 1), {}};
        for (qsizetype column = 0; column < values.size(); ++column) {
            // The value is compared in the form that the writer stores, in which an empty text is
            // a missing value.
            if (records::Cell value = written_form(values[column]); !records::is_missing(value))
                row.cells.push_back({column, std::move(value)});
        }
        if (!row.cells.empty())
            rows.push_back(std::move(row));
    };
    add(0, {table.columns.begin(), table.columns.end()});
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        add(row + 1, table.rows[row]);
    return rows;
}

/// The tab's name, with the letters of the written name where the two differ in case only.
QString name_in_place_of(QString tab, const QString& written)
{
    if (is_same_sheet_name(tab, written))
        return written;
    // "SALES 2023" replaced by "Sales 2024" becomes "Sales 2023": letters that match but for case
    // are taken over, and the differing 3 stays. With unequal lengths the positions do not
    // correspond, and the tab keeps its name.
    if (tab.size() == written.size()) {
        for (qsizetype position = 0; position < tab.size(); ++position) {
            if (tab[position].toCaseFolded() == written[position].toCaseFolded())
                tab[position] = written[position];
        }
    }
    return tab;
}

} // namespace

QList<Placement> placements(const QList<SheetEntry>& tabs, const QList<Sheet>& sheets,
                            const TakesPlaceOf& takes_place_of)
{
    QList<Placement> placed;
    for (const Sheet& sheet : sheets) {
        const QString& name = sheet.table.name;
        const auto first = [&](const auto& is_replaced) {
            const auto tab = std::ranges::find_if(tabs, is_replaced, &SheetEntry::name);
            return tab == tabs.end() ? std::nullopt : std::optional(tab - tabs.begin());
        };
        std::optional<qsizetype> tab;
        // The caller's rule may be empty, and calling it would then throw. Where it finds a tab,
        // the comparison by name is not tried.
        if (takes_place_of)
            tab = first([&](const QString& tab_name) { return takes_place_of(name, tab_name); });
        if (!tab)
            tab = first([&](const QString& tab_name) { return is_same_sheet_name(tab_name, name); });
        placed.append({tab, tab ? name_in_place_of(tabs[*tab].name, name) : name});
    }
    return placed;
}

ReadBack::ReadBack(const Package& package, const QList<Sheet>& sheets, const QList<Placement>& placements)
{
    // Without the texts and the styles that every sheet shares, no written sheet could be read back.
    const WorkbookReader shared_parts(package);
    for (const SheetEntry& entry : package.sheets())
        tabs_.append({entry.name, digest_of(package.content(entry.link.target)), std::nullopt});
    for (qsizetype sheet = 0; sheet < sheets.size(); ++sheet) {
        // The two lists run in parallel: `placements[i]` belongs to `sheets[i]`.
        const Placement& placement = placements[sheet];
        const Tab tab{placement.name, {}, sheets[sheet].table};
        // A replaced tab loses the digest recorded above. New tabs follow in the order of
        // `sheets`, the order in which the writer appends them.
        if (placement.tab)
            tabs_[*placement.tab] = tab;
        else
            tabs_.append(tab);
    }
}

void ReadBack::check(const QByteArray& workbook) const
{
    try {
        if (holds(workbook))
            return;
    } catch (const TooLarge&) {
        // Passed on unchanged, because the writer turns it into a `SheetTooLarge` that names a
        // sheet.
        throw;
    } catch (const platform::Error&) {
        // What the writer packed is damaged: that is no fault of the workbook it was given.
    }
    throw platform::Error("The workbook would not read back as it was written");
}

bool ReadBack::holds(const QByteArray& workbook) const
{
    const Package package(unzip(workbook));
    package.check_sheet_parts();

    const WorkbookReader reader(package);
    const QList<SheetEntry> entries = package.sheets();
    // Equal sizes make the indexing below valid, and tabs are then matched by position, so a
    // changed order fails too.
    if (entries.size() != tabs_.size())
        return false;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const Tab& tab = tabs_[position];
        const SheetEntry& entry = entries[position];
        // Cells are compared with `==`, so a number must come through its written text exactly.
        const bool as_expected = tab.table ? reader.read_rows(entry) == rows_of(*tab.table)
                                           : digest_of(package.content(entry.link.target)) == tab.digest;
        if (entry.name != tab.name || !as_expected)
            return false;
    }
    return true;
}

} // namespace importer::xlsx
