#pragma once

#include "ledger/listing.h"
#include "ui/view_model.h"

namespace ledger {

/// The amounts on the six cards above the table.
class CardsModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString paid READ paid NOTIFY changed)
    Q_PROPERTY(QString debt READ debt NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    Q_PROPERTY(QString surcharge READ surcharge NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString outlays READ outlays NOTIFY changed)
    Q_PROPERTY(bool can_include_outlays READ can_include_outlays NOTIFY changed)
    Q_PROPERTY(bool includes_outlays READ includes_outlays NOTIFY changed)

public:
    explicit CardsModel(ui::Page& page)
        : ViewModel(page)
    {
    }

    void show(const Totals& totals);

    QString paid() const { return amount_text(totals_.invoices.paid); }
    QString debt() const { return amount_text(totals_.invoices.unpaid); }
    QString discount() const { return amount_text(totals_.invoices.discounts); }
    QString surcharge() const;
    QString total() const;
    QString outlays() const { return amount_text(totals_.outlays); }

    /// The outlays are the whole laboratory's, so they are never set against what a search has found.
    bool can_include_outlays() const { return !totals_.searched; }
    bool includes_outlays() const { return include_outlays_ && can_include_outlays(); }
    void toggle_include_outlays();

signals:
    void changed();

private:
    records::Sum income() const;
    QString amount_text(const records::Sum& amount) const;

    Totals totals_;
    bool loaded_ = false;
    bool include_outlays_ = true;
};

} // namespace ledger
