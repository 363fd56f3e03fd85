/*
 * Keeps one period and tells of its changes: `changed` for the texts on screen, and `picked` as
 * well when the change came through `shift_month` or a calendar.
 */
#include "ui/period_model.h"

#include "config/config.h"

namespace ui {

PeriodModel::PeriodModel(Page& page, QString picker_tag)
    : ViewModel(page)
    , picker_tag_(std::move(picker_tag))
    , period_(records::Period::month_of(config::now().date()))
{
}

void PeriodModel::set_period(const records::Period& period)
{
    period_ = period;
    emit changed();
}

QString PeriodModel::start_text() const
{
    return records::format_date_for_display(period_.start, page_.preferences());
}

QString PeriodModel::end_text() const
{
    return records::format_date_for_display(period_.end, page_.preferences());
}

void PeriodModel::shift_month(int delta)
{
    // Only the start counts: from a period of 15 January to 3 March, a `delta` of 1 gives the
    // whole of February.
    set_period(records::Period::month_of(period_.start.addMonths(delta)));
    emit picked();
}

void PeriodModel::pick_start()
{
    pick_bound(&records::Period::start);
}

void PeriodModel::pick_end()
{
    pick_bound(&records::Period::end);
}

void PeriodModel::pick_bound(QDate records::Period::*bound)
{
    page_.pick_date(picker_tag_, period_.*bound, [this, bound](QDate day) {
        period_.*bound = day;
        emit changed();
        emit picked();
    });
}

} // namespace ui
