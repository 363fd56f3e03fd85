/*
 * Holds the invoice's rows and discount text, and words them for display. Changes to either end in
 * `changed()`, on which the bound amounts are read again. The amounts are computed from the rows
 * and the discount at each reading, so there is no stored sum to update.
 */
#include "app/invoice/items_model.h"

#include "records/shade.h"

namespace app {

ItemsModel::ItemsModel(ui::Page& page)
    : ViewModel(page)
{
}

void ItemsModel::set_items(const QList<records::WorkItem>& items)
{
    rows_.set_rows(items);
    emit changed();
}

void ItemsModel::set_discount(const QString& text)
{
    discount_ = text;
    emit changed();
    // The text is kept even when no total can be formed from it; the user is told, and the field
    // still shows what was typed.
    if (!totals().total)
        page_.show_error(t("error_amount_too_large"));
}

QString ItemsModel::subtotal_text() const
{
    return amount_text(totals().subtotal, currency());
}

QString ItemsModel::discount_amount_text() const
{
    return difference_text(totals().difference, currency());
}

QString ItemsModel::total_text() const
{
    return amount_text(totals().total, currency());
}

void ItemsModel::refresh()
{
    // The row texts depend on language and currency, which can change while the items stay the
    // same.
    rows_.refresh();
    emit changed();
}

void ItemsModel::remove_item(int index)
{
    // An index without a row changes nothing and emits nothing.
    if (!rows_.has_row(index))
        return;
    rows_.remove(index);
    emit changed();
}

QString ItemsModel::title_of(const records::WorkItem& item) const
{
    const QString title = item.name + " (" + t("teeth_label") + ": " + item.teeth + ')';
    if (item.shade.isEmpty())
        return title;
    return title + " | 🎨 " + records::format_shade_i18n(item.shade, page_.preferences().language);
}

QString ItemsModel::detail_of(const records::WorkItem& item) const
{
    return QString::number(item.qty) + " x " + amount_text(item.price, currency()) + " = "
           + amount_text(item.total, currency());
}

} // namespace app
