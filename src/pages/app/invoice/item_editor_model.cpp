/*
 * Composes one invoice item from a work in the price list, marked teeth and a shade, and passes it
 * to the list held by `items_`. Adding goes from the inputs through `make_item` and `with_item`
 * into that list, then empties the inputs. Editing runs the other way: a row is loaded into the
 * inputs and then taken out of the list. The chosen work is held as a label in `works_` and looked
 * up in `prices_`, so the two must be replaced together.
 */
#include "app/invoice/item_editor_model.h"

namespace app {

ItemEditorModel::ItemEditorModel(ui::Page& page, ItemsModel& items)
    : ViewModel(page)
    , items_(items)
{
}

void ItemEditorModel::set_prices(const PriceList& prices)
{
    // Read before `prices_` is replaced, because the lookup goes through `prices_`. The entry is
    // returned by value, so it outlives the old list.
    const auto before = chosen_work();
    prices_ = prices;

    QStringList labels;
    for (const database::PriceEntry& entry : prices)
        labels << entry.label;
    works_.set_keys(labels);
    // This is the fallback: `choose_work()` leaves the selection alone when the new list has no
    // match.
    works_.choose_first();
    if (before)
        choose_work(before->work_name, before->unit_price);
}

void ItemEditorModel::clear()
{
    chart_.select({});
    shade_.clear_shade();
    fixed_quantity_ = false;
    emit changed();
}

void ItemEditorModel::add_item()
{
    const auto work = chosen_work();
    if (!work)
        return;
    // It would be added at 0.00.
    if (!work->is_price_readable)
        return page_.show_error(t("error_price_not_a_number", {{"work", work->work_name}}));

    const ItemEntry entry{*work, chart_.selected(), fixed_quantity_, shade_.current_shade()};
    const auto items = with_item(items_.items(), make_item(entry, page_.preferences().tooth_system), prices_);
    // The totals would be shown as 0.00, and the invoice could not be stored.
    if (!records::has_finite_amounts(items))
        return page_.show_error(t("error_amount_too_large"));
    items_.set_items(items);
    // `clear()` empties the chart, so the view of all teeth is over; its `changed()` also
    // announces this flag.
    is_showing_all_ = false;
    clear();
}

void ItemEditorModel::edit_item(int index)
{
    if (index < 0 || index >= items_.items().size())
        return;

    const records::WorkItem item = items_.items()[index];
    choose_work(item.name, item.price);
    chart_.select(item.teeth_dict);
    shade_.set_current_shade(item.shade);
    // The flag isn't stored with an item, so it is worked out: quantity 1 with 3 marked teeth
    // gives true, while quantity 3 with 3 teeth, or 1 with 1, gives false.
    fixed_quantity_ = item.qty == 1 && item.teeth_dict.marks().size() > 1;
    emit changed();
    items_.remove_item(index);
}

void ItemEditorModel::toggle_teeth_view()
{
    is_showing_all_ = !is_showing_all_;
    records::TeethDict teeth;
    // When the view is switched off, `teeth` stays empty and the chart is cleared; marks made
    // before it was switched on don't come back.
    if (is_showing_all_) {
        for (const records::WorkItem& item : items_.items())
            teeth.merge(item.teeth_dict);
    }
    chart_.select(teeth);
    emit changed();
}

std::optional<database::PriceEntry> ItemEditorModel::chosen_work() const
{
    // No match, as with an empty price list, gives an empty result, which `add_item()` takes as
    // nothing to add.
    const auto chosen = std::ranges::find(prices_, works_.key(), &database::PriceEntry::label);
    return chosen == prices_.end() ? std::nullopt : std::optional(*chosen);
}

void ItemEditorModel::choose_work(const QString& name, double price)
{
    if (const auto work = find_work(prices_, name, price))
        works_.set_value(work->label);
}

} // namespace app
