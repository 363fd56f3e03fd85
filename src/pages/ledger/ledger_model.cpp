#include "ledger/ledger_model.h"

#include "daybook/history.h"
#include "ledger/statistics_model.h"

namespace ledger {

LedgerModel::LedgerModel(ui::Page& page)
    : ViewModel(page)
    , mailer_(page.kept<InvoiceMailer>())
    , reporter_(page.kept<Reporter>())
{
    connect(&filters_, &FiltersModel::reload_wanted, this, &LedgerModel::load_data_async);
    connect(&filters_, &FiltersModel::refresh_wanted, this, &LedgerModel::refresh_table);
    connect(&row_actions_, &RowActionsModel::stored, this, &LedgerModel::refresh_table);
    connect(&reporter_, &Reporter::mail_refused, this, &LedgerModel::refresh_table);
    connect(&reporter_, &Reporter::job_changed, this, &LedgerModel::changed);
    load_data_async();
}

void LedgerModel::on_outlays_cb_change()
{
    // The box is disabled only once the search has been applied.
    if (!filters_.selection().search.isEmpty())
        return;
    cards_.toggle_include_outlays();
    refresh_table();
}

void LedgerModel::open_detailed_stats()
{
    const Selection selection = filters_.selection();
    page_.open_dialog(std::make_unique<StatisticsModel>(page_, selection.period, selection.all_time));
}

void LedgerModel::generate_report_click()
{
    reporter_.open_report(filters_.selection());
}

void LedgerModel::process_send_report()
{
    if (report_doctor_)
        reporter_.mail_report(filters_.selection(), *report_doctor_);
}

void LedgerModel::load_data_async()
{
    loading_ = true;
    emit changed();
    refresh_table();
}

void LedgerModel::refresh_table()
{
    if (refresh_ != Refresh::Idle) {
        refresh_ = Refresh::Outdated;
        return;
    }
    refresh_ = Refresh::Running;
    page_.in_background(
        this,
        [selection = filters_.selection(), database_ready = database_ready_] {
            if (!database_ready)
                daybook::init_daybook();
            daybook::HistoryPage first_page = load_page(selection);
            std::optional<QString> doctor = load_sole_doctor(selection, first_page);
            return Snapshot{selection, std::move(first_page), std::move(doctor), load_totals(selection)};
        },
        [this](const Snapshot& snapshot) { finish_refresh([&] { show(snapshot); }); },
        [this](const ui::Failure& failure) { finish_refresh([&] { page_.show_db_error(failure); }); });
}

void LedgerModel::finish_refresh(const std::function<void()>& show_result)
{
    if (std::exchange(refresh_, Refresh::Idle) == Refresh::Outdated)
        return refresh_table();
    show_result();
    loading_ = false;
    emit changed();
}

void LedgerModel::show(const Snapshot& snapshot)
{
    database_ready_ = true;
    report_doctor_ = snapshot.doctor;
    table_.show(snapshot.selection, snapshot.first_page, filters_.stage());
    cards_.show(snapshot.totals);
}

} // namespace ledger
