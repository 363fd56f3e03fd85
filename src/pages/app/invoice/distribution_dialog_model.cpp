/*
 * Shares work out among technicians, with one `ExecutorModel` for each line. A line offers the
 * processes of its chosen technician and yields a row once it is complete. Saving gathers those
 * rows, has their prices read in the background, and then either closes the dialog and emits
 * `saved`, or shows an error and leaves the lines as they are.
 */
#include "app/invoice/distribution_dialog_model.h"

#include "database/processes.h"
#include "platform/console.h"
#include "records/numbers.h"

namespace app {

ExecutorModel::ExecutorModel(const QStringList& technicians, const Processes& processes,
                             const records::DistributionRow& preset, QObject* parent)
    : QObject(parent)
    , quantity_(preset.qty)
{
    // Holds its own copy of the processes, since it runs on later picks, after the constructor's
    // arguments may be gone.
    const auto on_tech_change = [this, processes](const QString& technician) {
        const auto listed =
            std::ranges::find(processes, technician, &database::TechnicianProcesses::technician);
        process_.set_keys(listed == processes.end() ? QStringList() : listed->processes);
        // The process chosen before may not be one of the new technician's, so it has to be chosen
        // again.
        process_.set_value(std::nullopt);
    };
    connect(&technician_, &ui::ChoiceModel::picked, this, on_tech_change);

    technician_.set_keys(technicians);
    technician_.set_value(preset.tech);
    // The list must belong to the preset's technician before `offers` is asked. A process that is
    // not on it stays unchosen, which leaves the line incomplete.
    on_tech_change(preset.tech);
    if (process_.offers(preset.proc))
        process_.set_value(preset.proc);
}

std::optional<records::DistributionRow> ExecutorModel::row() const
{
    // A quantity of "2" passes; "0" and text that is no whole number both fail the test for more
    // than zero.
    const bool complete = !technician_.key().isEmpty() && !process_.key().isEmpty()
                          && records::parse_whole_number(quantity_).value_or(0) > 0;
    if (!complete)
        return std::nullopt;
    return records::DistributionRow{technician_.key(), process_.key(), quantity_};
}

DistributionDialogModel::DistributionDialogModel(ui::Page& page, QStringList technicians,
                                                 const records::Distribution& rows)
    : DialogModel(page, "dist_dlg", "Labrevo/App/DistributionDialog")
    , technicians_(std::move(technicians))
    , processes_(database::get_tech_processes_dict())
{
    for (const records::DistributionRow& row : rows)
        append(row);
    // Gives the user a line to fill in, with a quantity of 1.
    if (rows.isEmpty())
        add_dialog_row();
}

void DistributionDialogModel::remove_row(int index)
{
    // The line itself goes with the dialog: its controls may outlive this call.
    if (executors_.has_row(index))
        executors_.remove(index);
}

void DistributionDialogModel::save_distribution()
{
    // Incomplete lines are passed over without a message.
    records::Distribution rows;
    for (const ExecutorModel* executor : executors_.rows()) {
        if (const auto row = executor->row())
            rows << *row;
    }

    // Both failing paths below end the busy state; on success the dialog closes instead.
    set_busy(true);
    page_.in_background(
        this, [rows] { return database::with_process_prices(rows); },
        [this](const records::Distribution& priced) {
            // Possible only now, as the pay depends on the prices just read.
            if (!records::has_finite_pay(priced)) {
                set_busy(false);
                return page_.show_error(t("error_amount_too_large"));
            }
            close();
            emit saved(priced);
        },
        [this](const ui::Failure& failure) {
            set_busy(false);
            platform::print_line("Error loading tech prices: " + failure.text);
            page_.show_error(t("db_error"));
        });
}

void DistributionDialogModel::append(const records::DistributionRow& preset)
{
    // The dialog owns the line as its parent; the list holds a plain pointer.
    executors_.append({new ExecutorModel(technicians_, processes_, preset, this)});
}

void DistributionDialogModel::set_busy(bool busy)
{
    busy_ = busy;
    emit busy_changed();
}

} // namespace app
