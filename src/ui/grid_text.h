#pragma once

#include "records/table.h"

#include <optional>

/// The texts of an editable grid: what is pasted into it, and how its prices are shown and read.
namespace ui {

struct PastedLine {
    QString name;
    std::optional<QString> price; ///< Cleaned; nothing for a line with one field.

    bool operator==(const PastedLine&) const = default;
};

/// The lines of a block copied from a spreadsheet; none for a text without a tab.
QList<PastedLine> pasted_lines(const QString& clipboard);

/// Only the digits and points, a comma counting as a point; "0" when there are none.
QString clean_price(const QString& text);

/// The cleaned text as a number, in the digits of any script. Nothing for one such as "1.200,50".
std::optional<double> read_price(const QString& text);

/// 150, 12.5, 0.00005: never with an exponent, which the reader would not take back. A cell that is no number
/// shows as it is.
QString price_text(const records::Cell& stored);

} // namespace ui
