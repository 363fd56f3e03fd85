#pragma once

#include "ledger/cards_model.h"
#include "ledger/filters_model.h"
#include "ledger/reporter.h"
#include "ledger/row_actions_model.h"

namespace ledger {

/// The history page: loads what its filters select into its table and its cards.
class LedgerModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by get_ledger")
    Q_PROPERTY(ledger::FiltersModel* filters READ filters CONSTANT)
    Q_PROPERTY(ledger::CardsModel* cards READ cards CONSTANT)
    Q_PROPERTY(ledger::InvoiceTableModel* table READ table CONSTANT)
    Q_PROPERTY(ledger::RowActionsModel* row_actions READ row_actions CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool can_send_report READ can_send_report NOTIFY changed)
    Q_PROPERTY(bool sending_report READ sending_report NOTIFY changed)

public:
    explicit LedgerModel(ui::Page& page);

    FiltersModel* filters() { return &filters_; }
    CardsModel* cards() { return &cards_; }
    InvoiceTableModel* table() { return &table_; }
    RowActionsModel* row_actions() { return &row_actions_; }
    bool loading() const { return loading_; }
    bool can_send_report() const { return report_doctor_.has_value(); }
    bool sending_report() const { return reporter_.is_mailing(); }

    Q_INVOKABLE void go_back() { page_.go(ui::routes::kInvoice); }
    Q_INVOKABLE void open_outlays() { page_.go(ui::routes::kOutlays); }
    Q_INVOKABLE void on_outlays_cb_change();
    Q_INVOKABLE void open_detailed_stats();
    Q_INVOKABLE void generate_report_click();
    Q_INVOKABLE void process_send_report();

signals:
    void changed();

private:
    struct Snapshot {
        Selection selection;
        daybook::HistoryPage first_page;
        std::optional<QString> doctor;
        Totals totals;
    };

    /// One refresh runs at a time. When another is asked for meanwhile, only that one's result is shown.
    enum class Refresh { Idle, Running, Outdated };

    void load_data_async();
    void refresh_table();
    void finish_refresh(const std::function<void()>& show_result);
    void show(const Snapshot& snapshot);

    InvoiceMailer& mailer_;
    Reporter& reporter_;
    FiltersModel filters_{page_};
    CardsModel cards_{page_};
    InvoiceTableModel table_{page_, mailer_};
    RowActionsModel row_actions_{page_, table_, mailer_};

    Refresh refresh_ = Refresh::Idle;
    bool loading_ = false;
    bool database_ready_ = false;
    std::optional<QString> report_doctor_;
};

} // namespace ledger
