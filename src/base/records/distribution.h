#pragma once

#include <QList>
#include <QString>

namespace records {

/// Stands for a doctor, patient or technician that is not named.
inline constexpr QLatin1StringView kNotNamed("N/A");

/// The process of a technician who is named without one.
inline constexpr auto kWholeInvoiceProcess = "Повний інвойс";

/// One technician's share of the work on an invoice.
struct DistributionRow {
    QString tech;
    QString proc;
    QString qty;      ///< Digits, as they were typed.
    double price = 0; ///< The technician's pay for one unit; 0 when the process has no price.

    /// 1 when `qty` is no number.
    int quantity() const;

    bool operator==(const DistributionRow&) const = default;
};

using Distribution = QList<DistributionRow>;

/// Whether what each share earns, its price times its quantity, is a number: it can grow beyond the largest.
bool has_finite_pay(const Distribution& rows);

/// The stored JSON list; empty text for no rows.
QString distribution_to_json(const Distribution& rows);

/// Text that is no JSON list of objects gives no rows.
Distribution distribution_from_json(const QString& text);

/// The technician text: "Anna (Milling x2 @150.0) + Ivan (Glazing x1)".
QString format_technician_text(const Distribution& rows);

/// What to make of a piece of a technician text that is only a name.
enum class BareName { WholeInvoice, Skip };

/// The shares that a technician text names; none for empty text or "N/A".
Distribution parse_technician_text(const QString& text, BareName bare_name = BareName::WholeInvoice);

/// Whether a share of `technician` in a technician text has a price that is no number, which the shares
/// above read as none.
bool names_unreadable_price(const QString& text, const QString& technician);

} // namespace records
