#pragma once

#include "app/invoice/chart_model.h"
#include "app/invoice/items_model.h"
#include "app/invoice/shade_model.h"
#include "app/rules/work_items.h"
#include "ui/choice_model.h"

namespace app {

/// The item being composed, from a work, teeth and a shade, and its way into the list and back.
class ItemEditorModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(app::ChartModel* chart READ chart CONSTANT)
    Q_PROPERTY(app::ShadeModel* shade READ shade CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* works READ works CONSTANT)
    Q_PROPERTY(bool fixed_quantity MEMBER fixed_quantity_ NOTIFY changed)
    Q_PROPERTY(bool is_showing_all MEMBER is_showing_all_ NOTIFY changed)

public:
    ItemEditorModel(ui::Page& page, ItemsModel& items);

    ChartModel* chart() { return &chart_; }
    ShadeModel* shade() { return &shade_; }
    ui::ChoiceModel* works() { return &works_; }

    /// Offers a price list. The chosen work stays if it is in there; otherwise the first is chosen.
    void set_prices(const PriceList& prices);

    /// Empties all but the chosen work.
    void clear();

    Q_INVOKABLE void add_item();

    /// Takes an item out of the list, to be corrected and added again.
    Q_INVOKABLE void edit_item(int index);

    /// Marks the teeth of all the items, or clears the chart again.
    Q_INVOKABLE void toggle_teeth_view();

signals:
    void changed();

private:
    std::optional<database::PriceEntry> chosen_work() const;
    void choose_work(const QString& name, double price);

    ItemsModel& items_;
    ChartModel chart_{page_};
    ShadeModel shade_{page_};
    PriceList prices_;
    ui::ChoiceModel works_;
    bool fixed_quantity_ = false;
    bool is_showing_all_ = false;
};

} // namespace app
