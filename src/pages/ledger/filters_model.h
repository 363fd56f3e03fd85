#pragma once

#include "ledger/listing.h"
#include "ledger/stage.h"
#include "ui/choice_model.h"
#include "ui/period_model.h"

#include <QTimer>

namespace ledger {

/// The period, the search and the two filters that choose what the page shows.
class FiltersModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(ui::PeriodModel* period READ period CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* stages READ stages CONSTANT)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(bool all_time READ all_time NOTIFY changed)
    Q_PROPERTY(Payment payment READ payment NOTIFY changed)

public:
    /// The payment filters as QML names them.
    enum class Payment {
        All = static_cast<int>(records::PaymentFilter::All),
        Paid = static_cast<int>(records::PaymentFilter::Paid),
        Unpaid = static_cast<int>(records::PaymentFilter::Unpaid),
        Discount = static_cast<int>(records::PaymentFilter::Discount),
        Surcharge = static_cast<int>(records::PaymentFilter::Surcharge),
    };
    Q_ENUM(Payment)

    explicit FiltersModel(ui::Page& page);

    ui::PeriodModel* period() { return &period_; }
    ui::ChoiceModel* stages() { return &stages_; }
    const QString& search() const { return search_; }
    bool all_time() const { return all_time_; }
    Payment payment() const { return payment_; }

    /// What the controls say at this moment, also of a search that is still being typed.
    Selection selection() const;

    /// Nothing stands for all stages.
    std::optional<Stage> stage() const;

    Q_INVOKABLE void handle_search_change(const QString& text);
    Q_INVOKABLE void toggle_all_time();
    Q_INVOKABLE void set_payment_filter(Payment payment);
    Q_INVOKABLE void reset_filters();

signals:
    void changed();

    /// The table is to make way for the progress bar until the new selection is loaded.
    void reload_wanted();

    /// The table is to stay in sight until the new selection is loaded.
    void refresh_wanted();

private:
    ui::PeriodModel period_{page_, "history_overlay"};
    ui::ChoiceModel stages_;
    QString search_;
    QTimer typing_pause_;
    bool all_time_ = false;
    Payment payment_ = Payment::All;
};

} // namespace ledger
