/*
 * Turns the cells of a worksheet into database values, and column letters into positions and back.
 * A `CellReader` first loads what cells refer to: the shared texts, which styles show a date, and
 * the day from which dates count. `value_of` then picks the conversion by the cell's type and
 * falls back to `number_or_date`, where the style decides between a number and ISO text. Empty
 * texts and error values become empty cells.
 */
#include "importer/xlsx/cells.h"

#include "importer/xlsx/xml.h"
#include "platform/error.h"
#include "records/numbers.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace importer::xlsx {
namespace {

constexpr int kLetterCount = 26;
constexpr qsizetype kColumnCount = 16384;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kDaysUntilYear10000 = 2958466;

/// A plain text or runs of rich text; a phonetic reading is no part of it.
QString string_item(pugi::xml_node item)
{
    QString text = xml::child(item, "t").text().get();
    for (const pugi::xml_node run : xml::children(item, "r"))
        text += xml::child(run, "t").text().get();
    return xml::unescape(text);
}

QStringList read_shared_strings(const Package& package, Allowance& allowance)
{
    const QString path = package.path_of("sharedStrings");
    if (path.isEmpty())
        return {};

    const pugi::xml_document document = package.read(path);
    QStringList strings;
    for (const pugi::xml_node item : xml::children(document.document_element(), "si")) {
        // Cells refer to a text by its position, so an empty item must be appended too, or the
        // later texts would shift.
        strings.append(string_item(item));
        // Charged item by item, so an oversized table is refused on the way instead of after it
        // has been kept in full.
        allowance.spend(text_cost(strings.last().size()));
    }
    return strings;
}

// The file need not spell out the format codes of these ids, so they can only be known by number.
bool is_built_in_date_format(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
           || (id >= 50 && id <= 58);
}

// The result has one entry for each cell style, in file order, because a cell's "s" attribute is a
// position in this list.
QList<bool> read_date_styles(const Package& package)
{
    const QString path = package.path_of("styles");
    if (path.isEmpty())
        return {};

    const pugi::xml_document document = package.read(path);
    const pugi::xml_node styles = document.document_element();
    QHash<int, bool> custom;
    for (const pugi::xml_node format : xml::children(xml::child(styles, "numFmts"), "numFmt"))
        custom[format.attribute("numFmtId").as_int()] =
            is_date_format(format.attribute("formatCode").value());

    QList<bool> shows_date;
    for (const pugi::xml_node style : xml::children(xml::child(styles, "cellXfs"), "xf")) {
        const int id = style.attribute("numFmtId").as_int();
        // A code given in the file wins over the built-in meaning of the same id.
        shows_date.append(custom.value(id, is_built_in_date_format(id)));
    }
    return shows_date;
}

/// "2026-03-05", "2026-03-05 14:30:00" or, within the first day, "14:30:00".
QString iso_text(double days, bool counts_from_1904)
{
    // The usual count takes 1900 for a leap year, which shifts every day after its February.
    const QDate origin = counts_from_1904 ? QDate(1904, 1, 1) : QDate(1899, 12, days < 60 ? 31 : 30);
    // Day 59 gives 1900-02-28 and day 61 gives 1900-03-01; day 60, which no real calendar has,
    // falls on 1900-02-28 too. Rounding to whole seconds absorbs the inexact fraction: 0.604166667
    // becomes 14:30:00.
    const QDateTime moment = origin.startOfDay(Qt::UTC).addSecs(qRound64(days * kSecondsPerDay));
    if (days < 1)
        return moment.toString("HH:mm:ss");
    return moment.toString(moment.time() == QTime(0, 0) ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss");
}

records::Cell text_cell(const QString& text)
{
    return text.isEmpty() ? records::Cell() : text;
}

} // namespace

// Literals go first, or the letters of "USD" would pass for day and second fields. "[h]:mm" still
// counts as a date, through its minutes.
bool is_date_format(QString code)
{
    // Letters in quotes, in brackets or after an escape are only shown: 0.00 "USD", [Red]0, 0\d.
    static const QRegularExpression kLiterals(R"("[^"]*"|\[[^\]]*\]|[\\_*].)");
    static const QRegularExpression kDateField("[dmyhs]", QRegularExpression::CaseInsensitiveOption);
    return code.remove(kLiterals).contains(kDateField);
}

// Counts from 0: 25 is "Z", 26 is "AA". The letters have no zero digit, hence the 1 taken off
// before the next place: 26 / 26 - 1 = 0, which is "A".
QString column_letters(qsizetype column)
{
    const QChar last = QLatin1Char(static_cast<char>('A' + column % kLetterCount));
    return column < kLetterCount ? QString(last) : column_letters(column / kLetterCount - 1) + last;
}

// The inverse of `column_letters`, ending at the first character that is no capital letter: "AB12"
// gives 1 * 26 + 2 = 28, so position 27.
qsizetype column_of(std::string_view reference)
{
    qsizetype number = 0;
    for (const char letter : reference) {
        // Stopping once the limit is passed keeps a long run of letters from overflowing; the
        // check below then refuses it.
        if (letter < 'A' || letter > 'Z' || number > kColumnCount)
            break;
        number = number * kLetterCount + (letter - 'A' + 1);
    }
    if (number < 1 || number > kColumnCount)
        throw platform::Error("The workbook is damaged: a cell lies outside its sheet");
    return number - 1;
}

CellReader::CellReader(const Package& package, Allowance& allowance)
    : shared_strings_(read_shared_strings(package, allowance))
    , style_shows_date_(read_date_styles(package))
{
    const pugi::xml_document workbook = package.read(package.workbook_path());
    // When the element or its attribute is absent this reads as false, the count from 1900.
    counts_from_1904_ = xml::child(workbook.document_element(), "workbookPr").attribute("date1904").as_bool();
}

records::Cell CellReader::value_of(pugi::xml_node cell) const
{
    const std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr")
        return text_cell(string_item(xml::child(cell, "is")));

    const pugi::xml_node value = xml::child(cell, "v");
    if (type == "e" || value.text().empty())
        return {};
    if (type == "s")
        return text_cell(shared_string(value));
    if (type == "b")
        return value.text().as_bool() ? 1.0 : 0.0;

    QString text = value.text().get();
    if (type == "str")
        return text_cell(xml::unescape(text));
    // Brings ISO dates to the form of `iso_text`: "2026-03-05T00:00:00" becomes "2026-03-05", and
    // a "T" before another time becomes a blank.
    if (type == "d")
        return text_cell(text.remove("T00:00:00").replace('T', ' '));
    return number_or_date(text, cell.attribute("s").as_uint());
}

QString CellReader::shared_string(pugi::xml_node index) const
{
    const qsizetype position = index.text().as_llong();
    if (position < 0 || position >= shared_strings_.size())
        throw platform::Error("The workbook is damaged: the text of a cell is missing");
    return shared_strings_[position];
}

records::Cell CellReader::number_or_date(const QString& text, unsigned style) const
{
    const std::optional<double> number = records::parse_number(text);
    if (!number)
        return text_cell(text.trimmed());
    // A style beyond the list reads as no date, as in a workbook without styles. The number 46086
    // becomes "2026-03-05" under a date style when counting from 1900, and stays a number
    // otherwise; negative numbers stay numbers under any style.
    if (style_shows_date_.value(style) && *number >= 0 && *number < kDaysUntilYear10000)
        return iso_text(*number, counts_from_1904_);
    return *number;
}

} // namespace importer::xlsx
