#pragma once

#include "i18n/i18n.h"
#include "records/invoice.h"
#include "typesetter/page_writer.h"

namespace typesetter {

/// The table of an invoice's work items.
struct ItemTable {
    /// The two columns that only the client sees.
    struct Prices {
        Column price;
        Column total;
        QString currency;
    };

    Column work;
    Column qty;
    Column teeth;
    std::optional<Prices> prices;
    double header_height = 0;
    QColor fill; ///< Of the header and of every second row.
};

/// The header, which later pages do not repeat, and a row for each item.
void write_item_table(PageWriter& page, const ItemTable& table, const QList<records::WorkItem>& items,
                      const i18n::Translator& t);

} // namespace typesetter
