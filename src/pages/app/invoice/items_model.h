/*
 * Presents the invoice's items, discount and amounts to QML. The rows and the discount text are
 * the state; subtotal, difference and total are derived from them through `totals()`. One signal,
 * `changed()`, covers the discount and all the amounts, since a change to an item or to the
 * discount can move several of them at once.
 */
#pragma once

#include "app/rules/totals.h"
#include "ui/list_model.h"
#include "ui/view_model.h"

namespace app {

/// The invoice's items, its discount, and what they come to.
class ItemsModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString discount READ discount WRITE set_discount NOTIFY changed)
    Q_PROPERTY(QString subtotal_text READ subtotal_text NOTIFY changed)
    Q_PROPERTY(QString discount_amount_text READ discount_amount_text NOTIFY changed)
    Q_PROPERTY(bool is_surcharged READ is_surcharged NOTIFY changed)
    Q_PROPERTY(QString total_text READ total_text NOTIFY changed)

public:
    explicit ItemsModel(ui::Page& page);

    QAbstractItemModel* rows() { return &rows_; }
    const QList<records::WorkItem>& items() const { return rows_.rows(); }
    void set_items(const QList<records::WorkItem>& items);

    /// As it was typed.
    QString discount() const { return discount_; }
    void set_discount(const QString& text);

    // Computed afresh at each call, so it can't fall behind the rows or the discount.
    Totals totals() const { return totals_of(items(), discount_); }
    QString subtotal_text() const;
    QString discount_amount_text() const;
    // A positive difference raises the price: 5 gives true, -5 gives false. A missing difference
    // counts as 0 and so gives false.
    bool is_surcharged() const { return totals().difference.value_or(0) > 0; }
    QString total_text() const;

    /// Words the items and the amounts for the preferences in force.
    void refresh();

    Q_INVOKABLE void remove_item(int index);

signals:
    void changed();

private:
    QString title_of(const records::WorkItem& item) const;
    QString detail_of(const records::WorkItem& item) const;
    // Looked up at each use, so that `refresh()` is enough to show a new currency.
    const QString& currency() const { return page_.preferences().currency; }

    QString discount_;
    // The two text columns call back into this object, which therefore has to outlive the use of
    // its rows.
    ui::ListModel<records::WorkItem> rows_{
        {"title", std::bind_front(&ItemsModel::title_of, this)},
        {"detail", std::bind_front(&ItemsModel::detail_of, this)},
    };
};

} // namespace app
