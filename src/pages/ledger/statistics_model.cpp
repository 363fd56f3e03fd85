/*
 * Loads the work statistics on a worker and shows them as rows. Opening the dialog, picking a
 * period and switching all-time all end in `load_stats`, which clears the rows and starts anew, so
 * only the latest request fills them.
 */
#include "ledger/statistics_model.h"

#include "ledger/listing.h"
#include "platform/console.h"
#include "records/numbers.h"

namespace ledger {

StatisticsModel::StatisticsModel(ui::Page& page, const records::Period& period, bool all_time)
    : DialogModel(page, "stats_dlg", "Labrevo/Ledger/StatisticsDialog")
    , all_time_(all_time)
{
    period_.set_period(period);
    // Connected after the first period is set, so that setting it cannot start a load besides the
    // one below.
    connect(&period_, &ui::PeriodModel::picked, this, &StatisticsModel::load_stats);
    load_stats();
}

void StatisticsModel::toggle_all_time()
{
    all_time_ = !all_time_;
    emit all_time_changed();
    load_stats();
}

void StatisticsModel::load_stats()
{
    // Cleared at once, so that figures of the former period do not stand under the new one while
    // loading or after a failure.
    rows_.reset({});

    // Replacing the context drops the result of a load that is still running.
    newest_load_ = std::make_unique<QObject>();
    // Worked out here and copied, so the worker does not read the dialog. An empty period sets no
    // bounds.
    const records::Period bounds = all_time_ ? records::Period{} : period_.period();
    page_.in_background(
        newest_load_.get(), [bounds] { return load_statistics(bounds); },
        [this](Statistics statistics) {
            if (statistics.unreadable)
                return page_.show_error(t("invoice_unreadable", {{"inv_num", *statistics.unreadable}}));
            rows_.reset(std::move(statistics.rows));
            // One total without a value is enough for the error. The rows stay, and `amount_text`
            // puts `records::kBeyondLargest` in place of that amount.
            if (std::ranges::any_of(rows_.rows(), [](const Statistic& row) { return !row.total.value(); }))
                page_.show_error(t("error_amount_too_large"));
        },
        [this](const ui::Failure& failure) {
            platform::print_line("Stats Error: " + failure.text);
            page_.show_error(t("db_error"));
        });
}

QString StatisticsModel::amount_text(const Statistic& statistic) const
{
    const auto total = statistic.total.value();
    return page_.preferences().currency + ' '
           + (total ? records::format_grouped(*total) : records::kBeyondLargest.toString());
}

} // namespace ledger
