#pragma once

#include <QString>

#include <optional>

/// Reading and writing numbers. Nothing here depends on the system's locale.
namespace records {

/// A finite number in decimal or exponent notation, with a point; blanks may surround it.
std::optional<double> parse_number(const QString& text);

/// Like `parse_number`, but a comma counts as the point.
std::optional<double> parse_amount(const QString& text);

/// An optional sign and digits; blanks may surround them.
std::optional<int> parse_whole_number(const QString& text);

/// The nearest hundredth, a tie going to the even one; never minus zero. Infinity and NaN stay as they are.
double round_to_cents(double value);

/// A stored discount or surcharge: less than half a cent is a rounding residue, and counts as none.
double without_residue(double adjustment);

/// The shortest text that reads back as `value`, with a point or an exponent: 150.0, 12.5, 1e-05.
QString format_real(double value);

/// The same without ever using an exponent, for a text that the user may edit: 0.00001.
QString format_decimal(double value);

/// Shown for a sum beyond the largest number, beside the message that says so.
inline constexpr QStringView kBeyondLargest(u"—");

/// 1234.50; 0.00 for infinity and NaN, which are no amount.
QString format_cents(double value);

/// 1 234.50
QString format_grouped(double value);

/// Like `format_grouped`, but a whole amount has no decimals: 1 500.
QString format_money(double value);

} // namespace records
