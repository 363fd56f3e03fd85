#pragma once

#include "database/clinics.h"
#include "records/invoice.h"

#include <optional>

namespace app {

using PriceList = QList<database::PriceEntry>;

/// What the item editor holds when the add button is pressed.
struct ItemEntry {
    database::PriceEntry work;
    records::TeethDict teeth;
    bool fixed_quantity = false; ///< One unit, however many teeth it spans.
    QString shade;
};

records::WorkItem make_item(const ItemEntry& entry, records::ToothSystem system);

/// `items` and the new one. A work that concerns no tooth is counted into the same one listed earlier.
QList<records::WorkItem> with_item(QList<records::WorkItem> items, const records::WorkItem& added,
                                   const PriceList& prices);

/// The entry of that name; among several, the one at that price.
std::optional<database::PriceEntry> find_work(const PriceList& prices, const QString& name, double price);

} // namespace app
