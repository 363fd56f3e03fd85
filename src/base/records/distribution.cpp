/*
 * Turns the shares of an invoice's work into stored JSON or a technician text, and reads both back
 * into rows. The two readers differ in strictness: one bad element empties a JSON list, while a
 * technician text is read piece by piece. Text is split at the separator and matched against one
 * pattern, both when rows are read and when a price is checked.
 */
#include "records/distribution.h"

#include "records/json.h"
#include "records/numbers.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace records {
namespace {

constexpr auto kShareSeparator = " + ";

/// "Anna (Milling x2 @150.0)": the name, the process, the quantity and the price, which may be missing.
const QRegularExpression& share_pattern()
{
    // The price group takes digits and points in any arrangement, so "1.2.3" still matches and is
    // rejected only when it is parsed as a number.
    static const QRegularExpression share(R"(^(.*?)\s*\((.*?)\s*x(\d+)(?:\s*@([\d\.]+))?\)$)");
    return share;
}

} // namespace

int DistributionRow::quantity() const
{
    // Digits beyond the range of int also count as 1.
    return parse_whole_number(qty).value_or(1);
}

bool has_finite_pay(const Distribution& rows)
{
    return std::ranges::all_of(
        rows, [](const DistributionRow& row) { return std::isfinite(row.price * row.quantity()); });
}

QString distribution_to_json(const Distribution& rows)
{
    QStringList objects;
    for (const DistributionRow& row : rows) {
        objects << json::object({
            {"tech", json::text(row.tech)},
            {"proc", json::text(row.proc)},
            {"qty", json::text(row.qty)},
            {"price", json::real(row.price)},
        });
    }
    return rows.isEmpty() ? QString() : json::array(objects);
}

Distribution distribution_from_json(const QString& text)
{
    const auto list = json::parse(text.toUtf8());
    if (!list || !list->is_array())
        return {};
    Distribution rows;
    for (const auto& row : *list) {
        // One element that is no object discards the rows already read, so a damaged list never
        // yields some of its shares.
        if (!row.is_object())
            return {};
        const auto member = [&row](const char* key) {
            return json::plain_text(row.value(key, nlohmann::ordered_json()));
        };
        rows.append(
            {member("tech"), member("proc"), member("qty"), parse_number(member("price")).value_or(0)});
    }
    return rows;
}

QString format_technician_text(const Distribution& rows)
{
    QStringList shares;
    for (const DistributionRow& row : rows) {
        // Plain decimals keep the text readable by the pattern, which has no place for the
        // exponent in "1e-05".
        const QString price = row.price > 0 ? " @" + format_decimal(row.price) : QString();
        shares << row.tech + " (" + row.proc + " x" + row.qty + price + ')';
    }
    return shares.join(kShareSeparator);
}

Distribution parse_technician_text(const QString& text, BareName bare_name)
{
    if (const QString whole = text.trimmed(); whole.isEmpty() || whole == kNotNamed)
        return {};

    Distribution rows;
    for (const QString& piece : text.split(kShareSeparator)) {
        if (const auto match = share_pattern().match(piece.trimmed()); match.hasMatch()) {
            rows.append({match.captured(1).trimmed(), match.captured(2).trimmed(), match.captured(3),
                         parse_number(match.captured(4)).value_or(0)});
        } else if (bare_name == BareName::WholeInvoice) {
            // "Anna" alone becomes one unit of the whole-invoice process at price 0.
            rows.append({piece.trimmed(), kWholeInvoiceProcess, "1"});
        }
    }
    return rows;
}

bool names_unreadable_price(const QString& text, const QString& technician)
{
    for (const QString& piece : text.split(kShareSeparator)) {
        const auto match = share_pattern().match(piece.trimmed());
        // An absent price is no error; "@1.2.3" is one, though the row made from it gets price 0.
        if (match.hasMatch() && match.captured(1).trimmed() == technician && !match.captured(4).isEmpty()
            && !parse_number(match.captured(4))) {
            return true;
        }
    }
    return false;
}

} // namespace records
