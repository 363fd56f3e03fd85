/*
 * Makes invoice rows from what the item editor holds, merges them into the list and looks price
 * entries up by name and price.
 */
#include "app/rules/work_items.h"

#include "app/rules/chart.h"

namespace app {

using database::PriceEntry;
using records::WorkItem;

WorkItem make_item(const ItemEntry& entry, records::ToothSystem system)
{
    const auto teeth_count = static_cast<int>(entry.teeth.marks().size());
    // No teeth still make one unit. Three teeth at 100 give quantity 3 and total 300, or 1 and 100
    // when the quantity is fixed.
    const int qty = entry.fixed_quantity ? 1 : std::max(teeth_count, 1);
    return {
        .name = entry.work.work_name,
        .teeth = teeth_text(entry.teeth, system),
        .teeth_dict = entry.teeth,
        .qty = qty,
        .price = entry.work.unit_price,
        .total = entry.work.unit_price * qty,
        .shade = entry.shade,
    };
}

QList<WorkItem> with_item(QList<WorkItem> items, const WorkItem& added, const PriceList& prices)
{
    // Only the price tells two entries of one name apart.
    const bool has_namesake = std::ranges::count(prices, added.name, &PriceEntry::work_name) > 1;
    const auto same = std::ranges::find_if(items, [&](const WorkItem& item) {
        // Rows that name teeth are not merged. A differing price is overlooked while the name is
        // unique in the price list.
        return item.teeth.isEmpty() && added.teeth.isEmpty() && item.name == added.name
               && item.shade == added.shade && (!has_namesake || item.price == added.price);
    });

    if (same == items.end())
        return items << added;
    ++same->qty;
    // The listed row keeps its own price: one unit at 100, joined by the same work at 120, becomes
    // two for 200.
    same->total = same->qty * same->price;
    return items;
}

std::optional<PriceEntry> find_work(const PriceList& prices, const QString& name, double price)
{
    std::optional<PriceEntry> found;
    for (const PriceEntry& entry : prices) {
        if (entry.work_name == name && entry.unit_price == price)
            return entry;
        // The first namesake is the fallback, while the loop goes on looking for the exact price.
        if (entry.work_name == name && !found)
            found = entry;
    }
    return found;
}

} // namespace app
