/*
 * Shows three stages of the work as rows and lets a date be picked for each. A row holds no date
 * itself but a pointer to its field in `dates_`, so one set of code serves all three and a changed
 * date needs a refresh of the rows.
 */
#include "app/invoice/stages_model.h"

#include "records/dates.h"

namespace app {

StagesModel::StagesModel(ui::Page& page)
    : ViewModel(page)
{
    stages_.reset({
        {"received", "move_to_inbox", "date_received_hint", &records::StageDates::received},
        {"tryin", "rule", "date_tryin_hint", &records::StageDates::tryin},
        {"delivered", "outbox", "date_delivered_hint", &records::StageDates::delivered},
    });
}

void StagesModel::set_dates(const records::StageDates& dates)
{
    dates_ = dates;
    refresh();
}

void StagesModel::pick_date(int index)
{
    const Stage& stage = stages_.rows().at(index);
    // Captures the member pointer and not `stage`, since the callback may run after this method
    // has returned.
    const auto on_stage_date_picked = [this, date = stage.date](QDate day) {
        dates_.*date = records::format_stage_date(day);
        refresh();
    };
    page_.pick_date("dp_" + stage.name, records::parse_stage_date(dates_.*stage.date), on_stage_date_picked);
}

QString StagesModel::tip_of(const Stage& stage) const
{
    const QString& date = dates_.*stage.date;
    // With hint "H" and date "D" the tip is "H: D"; without a date it is just "H".
    return date.isEmpty() ? t(stage.hint_key) : t(stage.hint_key) + ": " + date;
}

} // namespace app
