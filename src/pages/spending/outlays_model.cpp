/*
 * Loads the outlays of the picked period, or of all time, in the background and shows them as
 * table rows. A newly picked period and the all-time switch empty the table before loading,
 * whereas a plain load_table() keeps the old rows in view until the result arrives. A deletion
 * goes from the notice to a background call, and then to a reload and a signal.
 */
#include "spending/outlays_model.h"

#include "daybook/outlays.h"
#include "records/numbers.h"
#include "spending/panel_model.h"

namespace spending {

using records::Outlay;

OutlaysModel::OutlaysModel(ui::Page& page)
    : ViewModel(page)
    , period_(page, kPickerTag)
    , rows_{{"date_text", std::bind_front(&OutlaysModel::date_text, this)},
            {"purpose", &Outlay::purpose},
            {"amount_text", std::bind_front(&OutlaysModel::amount_text, this)}}
{
    connect(&period_, &ui::PeriodModel::picked, this, &OutlaysModel::load_from_top);
    load_table();
}

void OutlaysModel::load_table()
{
    // When June is picked before May has arrived, May's result is dropped here and cannot
    // overwrite June's rows.
    loading_ = std::make_unique<QObject>();
    // The period is read before the task starts, so the background work touches no member of the
    // model.
    page_.in_background(
        loading_.get(),
        [period = all_time_ ? records::Period() : period_.period()] { return daybook::get_outlays(period); },
        [this](const QList<Outlay>& outlays) { rows_.set_rows(outlays); },
        [this](const ui::Failure& failure) {
            // Rows of an earlier load would otherwise pass for the answer to this one.
            rows_.reset({});
            page_.show_db_error(failure);
        });
}

void OutlaysModel::load_from_top()
{
    rows_.reset({});
    load_table();
}

void OutlaysModel::toggle_all_time()
{
    all_time_ = !all_time_;
    emit all_time_changed();
    load_from_top();
}

void OutlaysModel::delete_outlay_ui(int row)
{
    if (!rows_.has_row(row))
        return;
    // The notice keeps the outlay's id, not its row: a reload while it is open may put another
    // outlay there.
    page_.show_notice({
        .tag = "del_outlay_dlg",
        .title = t("confirm_delete_title"),
        .paragraphs = {{t("confirm_delete_text")}},
        .cancel_text = t("cancel"),
        .accept_text = t("delete"),
        .accept_color = "red",
        .accept_bold = true,
        .accept_first = true,
        .on_accept = [this, id = rows_.rows()[row].id] { delete_outlay(id); },
    });
}

void OutlaysModel::delete_outlay(records::OutlayId id)
{
    page_.in_background(
        this, [id] { daybook::delete_outlay_record(id); },
        [this] {
            page_.show_success(t("success"));
            load_table();
            emit outlay_deleted();
        });
}

QString OutlaysModel::date_text(const Outlay& outlay) const
{
    return records::display_stored_date(outlay.date, page_.preferences());
}

QString OutlaysModel::amount_text(const Outlay& outlay) const
{
    return page_.preferences().currency + ' ' + records::format_grouped(outlay.amount);
}

} // namespace spending
