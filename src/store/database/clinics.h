#pragma once

#include <QMap>
#include <QStringList>

namespace database {

/// One entry of a clinic's price list.
struct PriceEntry {
    QString label; ///< "Crown — $ 1 500"
    QString work_name;
    double unit_price = 0; ///< 0 when the stored price is empty or no number.
    bool is_price_readable =
        true; ///< False for a stored price that is no number, as opposed to an empty one.

    bool operator==(const PriceEntry&) const = default;
};

/// What the invoice page needs of a clinic.
struct ClinicData {
    QList<PriceEntry> prices;      ///< Of the rows with a work, in the table's order; no label occurs twice.
    QStringList doctors;           ///< Sorted.
    QMap<QString, QString> emails; ///< By doctor; empty for one who has none.
    QString address;
};

/// The clinics' names, sorted by code point. A failure is printed and gives none.
QStringList get_all_clinics();

/// A clinic that cannot be read gives a record that is empty but for an `address` that tells why.
ClinicData get_clinic_full_data(const QString& clinic_name, const QString& currency_symbol = "$");

} // namespace database
