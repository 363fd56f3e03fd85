/*
 * Turns spreadsheet text into names and prices, and converts prices between shown text and
 * numbers. Pasted and typed prices go through the same cleaning, so both follow one rule.
 */
#include "ui/grid_text.h"

#include "records/numbers.h"

namespace ui {
namespace {

/// A tab at the start of the first line stays: it stands for an empty name.
QStringList lines_of_block(QString block)
{
    // Drops the line break at the end of a block, which would otherwise add an empty line.
    while (!block.isEmpty() && block.back().isSpace())
        block.chop(1);
    QStringList lines = block.remove('\r').split('\n');
    while (lines.size() > 1 && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

QList<PastedLine> pasted_lines(const QString& clipboard)
{
    if (!clipboard.contains('\t'))
        return {};

    QList<PastedLine> lines;
    for (const QString& line : lines_of_block(clipboard)) {
        const QStringList fields = line.split('\t');
        lines.append(
            {fields[0].trimmed(), fields.size() > 1 ? std::optional(clean_price(fields[1])) : std::nullopt});
    }
    return lines;
}

QString clean_price(const QString& text)
{
    std::u32string kept = QString(text).replace(',', '.').toStdU32String();
    // Works on whole code points, as some scripts' digits take two UTF-16 units. "1 200,50"
    // becomes "1200.50".
    std::erase_if(kept,
                  [](char32_t character) { return character != '.' && QChar::digitValue(character) < 0; });
    return kept.empty() ? "0" : QString::fromStdU32String(kept);
}

std::optional<double> read_price(const QString& text)
{
    std::u32string number = clean_price(text).toStdU32String();
    for (char32_t& character : number) {
        // Digits of other scripts become ASCII before parsing, so "٣.٥" reads as 3.5.
        if (QChar::isDigit(character))
            character = '0' + QChar::digitValue(character);
    }
    return records::parse_number(QString::fromStdU32String(number));
}

QString price_text(const records::Cell& stored)
{
    const QString text = records::cell_text(stored);
    const auto number = records::parse_number(text);
    if (!number)
        return text;
    const QString decimal = records::format_decimal(*number);
    // Only a bare ".0" goes: "150.0" shows as "150", while "12.5" stays.
    return decimal.endsWith(u".0") ? decimal.chopped(2) : decimal;
}

} // namespace ui
