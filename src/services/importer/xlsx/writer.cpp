#include "importer/xlsx/writer.h"

#include "importer/xlsx/blank_workbook.h"
#include "importer/xlsx/cells.h"
#include "importer/xlsx/read_back.h"
#include "importer/xlsx/styles.h"
#include "importer/xlsx/xml.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace importer::xlsx {
namespace {

constexpr qsizetype kMaxSheetNameLength = 31;

/// A sheet smaller than these is written within the bounds by far, and needs no try: the smallest that is
/// not has about a hundred thousand cells, or tens of millions of characters.
constexpr qsizetype kSurelyWritableCells = 10'000;
constexpr qsizetype kSurelyWritableCharacters = 1 << 20;

bool is_surely_writable(const records::Table& table)
{
    qsizetype cells = table.columns.size();
    qsizetype characters = table.columns.join(QString()).size();
    for (const records::Table::Row& row : table.rows) {
        cells += row.size();
        for (const records::Cell& cell : row) {
            if (const auto* text = std::get_if<QString>(&cell))
                characters += text->size();
        }
    }
    return cells < kSurelyWritableCells && characters < kSurelyWritableCharacters;
}

/// A text is written inline, so it is never taken for a formula and needs no shared string.
void fill_cell(pugi::xml_node cell, const records::Cell& value)
{
    const records::Cell written = written_form(value);
    const QString text = records::cell_text(written);
    if (std::holds_alternative<double>(written)) {
        xml::set_text(xml::append(cell, "v"), text);
    } else if (!text.isEmpty()) {
        xml::set(cell, {"t", "inlineStr"});
        xml::set_text(xml::append(xml::append(cell, "is"), "t", {{"xml:space", "preserve"}}),
                      xml::escape(text));
    }
}

void append_row(pugi::xml_node data, qsizetype number, const records::Table::Row& values, int style)
{
    const QString row_number = QString::number(number);
    const pugi::xml_node row = xml::append(data, "row", {{"r", row_number}});
    for (qsizetype column = 0; column < values.size(); ++column) {
        const QString reference = column_letters(column) + row_number;
        fill_cell(xml::append(row, "c", {{"r", reference}, {"s", QString::number(style)}}), values[column]);
    }
}

void append_widths(pugi::xml_node worksheet, const QList<int>& widths)
{
    if (widths.isEmpty())
        return;
    const pugi::xml_node columns = xml::append(worksheet, "cols");
    for (qsizetype column = 0; column < widths.size(); ++column) {
        const QString number = QString::number(column + 1);
        xml::append(columns, "col",
                    {{"min", number},
                     {"max", number},
                     {"width", QString::number(widths[column])},
                     {"customWidth", "1"}});
    }
}

pugi::xml_document worksheet_of(const Sheet& sheet, const QString& xml_namespace, Styles& styles)
{
    pugi::xml_document document;
    const pugi::xml_node worksheet = xml::append(document, "worksheet", {{"xmlns", xml_namespace}});

    int header_style = 0;
    int default_style = 0;
    if (sheet.formatting) {
        append_widths(worksheet, sheet.formatting->column_widths);
        header_style = styles.style_with(sheet.formatting->header_font);
        default_style = styles.style_with(sheet.formatting->default_font);
    }

    const records::Table& table = sheet.table;
    const pugi::xml_node data = xml::append(worksheet, "sheetData");
    append_row(data, 1, {table.columns.begin(), table.columns.end()}, header_style);
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        append_row(data, row + 2, table.rows[row], default_style);
    return document;
}

pugi::xml_node append_tab(pugi::xml_node tabs)
{
    unsigned last_id = 0;
    for (const pugi::xml_node tab : tabs)
        last_id = std::max(last_id, tab.attribute("sheetId").as_uint());
    return xml::append(tabs, "sheet", {{"sheetId", QString::number(last_id + 1)}});
}

/// A name that belongs to one sheet, such as its print area or its filter, knows it by its place among the
/// tabs.
void remove_names_of(pugi::xml_node workbook, qsizetype position)
{
    pugi::xml_node names = xml::child(workbook, "definedNames");
    for (const pugi::xml_node name : xml::children(names, "definedName")) {
        const pugi::xml_attribute sheet = name.attribute("localSheetId");
        if (sheet && sheet.as_llong() == position)
            names.remove_child(name);
    }
}

/// Returns the size of the sheet's part.
qsizetype put_sheet(Package& package, const Placement& placement, const pugi::xml_document& worksheet)
{
    const pugi::xml_document workbook = package.read(package.workbook_path());
    const pugi::xml_node tabs = xml::child(workbook.document_element(), "sheets");
    pugi::xml_node tab;
    if (!placement.tab) {
        tab = append_tab(tabs);
    } else {
        // Its comments, drawings, print area and the like go with it.
        package.remove(package.sheets()[*placement.tab].link.target);
        tab = xml::children(tabs, "sheet")[*placement.tab];
        tab.remove_attribute(xml::prefixed_attribute(tab, "id"));
        remove_names_of(workbook.document_element(), *placement.tab);
    }
    xml::set(tab, {"name", xml::escape(placement.name)});
    xml::set(tab, {"xmlns:r", package.link_namespace()});
    const Link link = package.add("worksheet", worksheet);
    xml::set(tab, {"r:id", link.id});
    package.write(package.workbook_path(), workbook);
    return package.content(link.target).size();
}

/// The order of calculation may name cells that are gone, and formulas of other sheets may read new values.
void ask_for_recalculation(Package& package)
{
    if (const QString chain = package.path_of("calcChain"); !chain.isEmpty())
        package.remove(chain);

    const pugi::xml_document workbook = package.read(package.workbook_path());
    if (const pugi::xml_node settings = xml::child(workbook.document_element(), "calcPr")) {
        xml::set(settings, {"fullCalcOnLoad", "1"});
        package.write(package.workbook_path(), workbook);
    }
}

} // namespace

bool is_valid_sheet_name(const QString& name)
{
    static const QRegularExpression kForbidden(R"([:\\/?*\[\]\x00-\x1F]|^'|'$)");
    return !name.isEmpty() && name.size() <= kMaxSheetNameLength && !name.contains(kForbidden);
}

bool is_same_sheet_name(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

records::Cell written_form(const records::Cell& value)
{
    if (const auto* number = std::get_if<double>(&value); number && std::isfinite(*number))
        return *number;
    const QString text = records::cell_text(value);
    return text.isEmpty() ? records::Cell() : text;
}

SheetTooLarge::SheetTooLarge(const QString& sheet, Cause cause)
    : TooLarge(cause == Cause::Sheet ? "The sheet '" + sheet + "' is too large"
                                     : "The sheet '" + sheet + "' makes the workbook too large")
    , sheet(sheet)
    , cause(cause)
{
}

namespace {

/// The workbook packed with the sheets in it, once it reads back so. `largest` is then the sheet with the
/// largest part, once one is written. A sheet too large to be built throws `SheetTooLarge`; a workbook too
/// large as a whole, `TooLarge`.
QByteArray written(Entries entries, const QList<Sheet>& sheets, const TakesPlaceOf& takes_place_of,
                   const Sheet*& largest)
{
    qsizetype largest_size = -1;
    // The package is let go before what it packed is read back, so that the two are never held at once.
    const auto [workbook, read_back] = [&] {
        Package package(std::move(entries));
        // Writing a sheet into a part that another sheet shows would change that one too.
        package.check_sheet_parts();
        const QList<Placement> placed = placements(package.sheets(), sheets, takes_place_of);
        ReadBack expected(package, sheets, placed);

        const QString xml_namespace =
            xml::namespace_of(package.read(package.workbook_path()).document_element());
        Styles styles(package, xml_namespace);
        for (qsizetype position = 0; position < sheets.size(); ++position) {
            const Sheet& sheet = sheets[position];
            qsizetype size = 0;
            try {
                size = put_sheet(package, placed[position], worksheet_of(sheet, xml_namespace, styles));
            } catch (const TooLarge&) {
                throw SheetTooLarge(sheet.table.name, SheetTooLarge::Cause::Sheet);
            }
            if (size > largest_size)
                std::tie(largest, largest_size) = std::tuple(&sheet, size);
        }
        styles.save();
        ask_for_recalculation(package);
        return std::pair(package.pack(), std::move(expected));
    }();
    read_back.check(workbook);
    return workbook;
}

} // namespace

void write_sheets(const QString& path, const QList<Sheet>& sheets, const TakesPlaceOf& takes_place_of)
{
    const Sheet* largest = nullptr;
    try {
        platform::write_file(path, written(QFile::exists(path) ? unzip_file(path) : blank_workbook(), sheets,
                                           takes_place_of, largest));
    } catch (const SheetTooLarge&) {
        throw;
    } catch (const TooLarge&) {
        if (largest == nullptr)
            throw;
        // The largest of the written sheets is the one to make smaller, unless it is too large on its own.
        check_writable(*largest);
        throw SheetTooLarge(largest->table.name, SheetTooLarge::Cause::Workbook);
    }
}

void check_writable(const Sheet& sheet)
{
    if (is_surely_writable(sheet.table))
        return;
    const Sheet* largest = nullptr;
    try {
        written(blank_workbook(), {sheet}, {}, largest);
    } catch (const SheetTooLarge&) {
        throw;
    } catch (const TooLarge&) {
        throw SheetTooLarge(sheet.table.name, SheetTooLarge::Cause::Sheet);
    }
}

} // namespace importer::xlsx
