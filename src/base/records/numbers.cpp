/*
 * Reads and writes numbers through the standard character conversions, whose form does not change
 * with the locale. The readers share one strict routine that must use up the whole text. The
 * display forms build on each other: cents first, then grouping, then dropping the decimals of
 * whole amounts.
 */
#include "records/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace records {
namespace {

template <typename... Format>
QString to_text(double value, Format... format)
{
    // The longest fixed form of a double has some 330 characters.
    std::array<char, 400> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

template <typename Number>
std::optional<Number> from_text(const QString& text)
{
    QByteArray digits = text.trimmed().toLatin1();
    // The conversion accepts no leading plus, so one is removed. "+-5" is left alone, or it would
    // be read as -5.
    if (digits.startsWith('+') && !digits.startsWith("+-"))
        digits.remove(0, 1);

    Number value{};
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value);
    // Both tests are needed: "12abc" converts without an error but stops early, and a value out of
    // range reports one.
    return error == std::errc() && end == digits.cend() ? std::optional(value) : std::nullopt;
}

/// An amount that is no number is shown as none, as a stored one that is no number counts.
double shown_amount(double value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

std::optional<double> parse_number(const QString& text)
{
    const auto value = from_text<double>(text);
    // The conversion also accepts "inf" and "nan", which are no amounts.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> parse_amount(const QString& text)
{
    // "12,5" gives 12.5, but "1,234.50" becomes "1.234.50" and is rejected.
    return parse_number(QString(text).replace(',', '.'));
}

std::optional<int> parse_whole_number(const QString& text)
{
    return from_text<int>(text);
}

double round_to_cents(double value)
{
    // Through the text, because multiplying by 100 would round a first time.
    return std::isfinite(value) ? *parse_number(format_cents(value)) : value;
}

double without_residue(double adjustment)
{
    return std::abs(adjustment) < 0.005 ? 0.0 : adjustment;
}

QString format_real(double value)
{
    const double size = std::abs(value);
    const bool needs_exponent = size != 0 && (size < 1e-4 || size >= 1e16);
    return needs_exponent ? to_text(value, std::chars_format::scientific) : format_decimal(value);
}

QString format_decimal(double value)
{
    const QString text = to_text(value, std::chars_format::fixed);
    return text.contains('.') || !std::isfinite(value) ? text : text + ".0";
}

QString format_cents(double value)
{
    const QString text = to_text(shown_amount(value), std::chars_format::fixed, 2);
    // A small negative such as -0.001 rounds to "-0.00", whose sign is dropped here.
    return text == "-0.00" ? "0.00" : text;
}

QString format_grouped(double value)
{
    QString text = format_cents(value);
    const qsizetype first_digit = text.startsWith('-') ? 1 : 0;
    // Going from right to left keeps the remaining positions valid: "1234567.50" gets gaps at 4
    // and then 1, giving "1 234 567.50". The strict comparison keeps a gap from following the
    // minus in "-123.00".
    for (qsizetype gap = text.indexOf('.') - 3; gap > first_digit; gap -= 3)
        text.insert(gap, ' ');
    return text;
}

QString format_money(double value)
{
    const double amount = shown_amount(value);
    const QString text = format_grouped(amount);
    // Three characters are the ".00" of a whole amount.
    return amount == std::trunc(amount) ? text.chopped(3) : text;
}

} // namespace records
