/*
 * Reads a technician's jobs for a period, works out the sum owed and records it as an outlay. Work
 * is read through read_work(), which keeps the result in calculation_; the amount, the details
 * dialog and the payment draw on it. The dialog sends its percentage and total back by signals.
 * Paying goes through the base class's store() and ends in a fresh calculation, or in a notice
 * that the amount is outdated.
 */
#include "spending/payout_model.h"

#include "config/config.h"
#include "daybook/payouts.h"
#include "records/numbers.h"
#include "spending/work_details_model.h"
#include "typesetter/stored_documents.h"

namespace spending {
namespace {

constexpr int kDefaultPercent = 10;

} // namespace

PayoutModel::PayoutModel(ui::Page& page, const QStringList& technicians)
    : PanelModel(page)
    , period_(page, kPickerTag)
    , sheets_(page.kept<ui::DocumentOpener>())
{
    // An empty list is replaced by the single key kNotNamed, so the choice is not left without an
    // entry.
    technician_.set_keys(technicians.isEmpty() ? QStringList{records::kNotNamed} : technicians);
    connect(&technician_, &ui::ChoiceModel::picked, this, &PayoutModel::calculate_technician_sum);
    connect(&period_, &ui::PeriodModel::picked, this, &PayoutModel::calculate_technician_sum);
}

// Called for typed text and for the dialog's total alike. It leaves calculation_ alone, so a typed
// amount is paid against the work last read.
void PayoutModel::set_salary_text(const QString& text)
{
    salary_text_ = text;
    emit salary_text_changed();
}

void PayoutModel::calculate_technician_sum()
{
    calculate(true);
}

void PayoutModel::calculate(bool tells_unreadable)
{
    if (!technician_.value())
        return;

    calculation_.reset();
    // Closes an open details dialog, which still holds the old basis and could write its total
    // into the new calculation's field.
    emit calculation_dropped();
    set_salary_text({});
    read_work([this, tells_unreadable](const Calculation& calculation) {
        // A sum that is too large yields no payout, and the field emptied above then stays empty.
        const auto payout = calculate_payout(calculation.found.works, percent());
        if (!payout)
            return page_.show_error(t("error_amount_too_large"));
        set_salary_text(records::format_cents(payout->amount));
        if (tells_unreadable)
            tell_unreadable(calculation);
    });
}

void PayoutModel::show_technician_work_details()
{
    // Reads again instead of using calculation_, which the result replaces. The amount follows
    // when the opened dialog sends its own total.
    read_work([this](const Calculation& calculation) {
        open_details(calculation);
        tell_unreadable(calculation);
    });
}

void PayoutModel::tell_unreadable(const Calculation& calculation)
{
    QStringList lines;
    for (const QString& invoice_num : calculation.found.unreadable)
        lines << t("invoice_unreadable", {{"inv_num", invoice_num}});
    // An invoice may be listed more than once: A, B, A is told as one line for A and one for B.
    lines.removeDuplicates();
    if (!lines.isEmpty())
        page_.show_error(lines.join('\n'));
}

void PayoutModel::read_work(std::function<void(const Calculation&)> then)
{
    const std::optional<QString> technician = technician_.value();
    if (!technician)
        return;

    reading_ = std::make_unique<QObject>();
    page_.in_background(
        reading_.get(),
        [technician = *technician, period = period_.period(), process = t("full_invoice_percent")] {
            const records::PayoutBasis basis = daybook::get_payout_basis(technician, period);
            return Calculation{basis, find_work(basis, process)};
        },
        [this, then = std::move(then)](Calculation calculation) {
            // `then` receives a reference into calculation_, so it must not drop the calculation
            // while still using it.
            then(calculation_.emplace(std::move(calculation)));
        });
}

void PayoutModel::open_details(const Calculation& calculation)
{
    auto details = std::make_unique<WorkDetailsModel>(page_, calculation.basis, calculation.found.works);
    connect(details.get(), &WorkDetailsModel::salary_set, this, &PayoutModel::set_salary_text);
    connect(details.get(), &WorkDetailsModel::percent_set, this,
            [this](double percent) { chosen_percent_ = percent; });
    connect(details.get(), &WorkDetailsModel::sheet_requested, this,
            &PayoutModel::generate_internal_invoice_action);
    connect(this, &PayoutModel::calculation_dropped, details.get(), &WorkDetailsModel::close);

    // Must follow the connections: setting the text emits percent_set and salary_set at once,
    // which bring this panel's percentage and amount in line with the dialog.
    details->set_percent_text(chosen_percent_ ? percent_text(*chosen_percent_)
                                              : QString::number(kDefaultPercent));
    page_.open_dialog(std::move(details));
}

void PayoutModel::generate_internal_invoice_action(const records::StoredInvoice& invoice)
{
    sheets_.open("Internal_" + invoice.invoice_num, [invoice] {
        try {
            return typesetter::write_stored_technician_sheet(invoice).path;
        } catch (const typesetter::InvoiceUnreadable& error) {
            // Told as the sheet's failure: a database error here would cast doubt on the amounts on show.
            throw platform::Error(platform::error_text(error));
        }
    });
}

void PayoutModel::add_salary_to_outlays()
{
    if (!technician_.value())
        return;
    std::optional<records::Payout> payout;
    // Worked out again from the stored work, because the dialog may have changed the percentage
    // since the calculation.
    if (calculation_) {
        payout = calculate_payout(calculation_->found.works, percent());
        // Whatever amount was typed, the work would count as paid for less than it earned. The field is empty
        // then, and a click on it is still told why.
        if (!payout)
            return page_.show_error(t("error_amount_too_large"));
    }
    if (salary_text_.isEmpty())
        return;
    const auto amount = records::parse_number(salary_text_);
    if (!amount)
        return show_bad_amount();
    // An amount typed while the calculation runs, or after it failed, would leave the work unpaid.
    if (!payout)
        return refuse_outdated();
    // The field overrides the computed sum: with 1000 worked out and 900 typed, 900 is recorded
    // for the same work.
    payout->amount = *amount;
    // calculation_ is surely set here, since `payout` is filled only from it. The values are
    // copied, so a change in the panel during the write does not alter what is stored.
    store([basis = calculation_->basis, payout = *payout, day = config::now().date(),
           purpose = purpose()] { return daybook::record_payout(basis, payout, day, purpose); },
          // Whatever is left unpaid was told before; the success is told now.
          [this](bool stored) { stored ? calculate(false) : refuse_outdated(); });
}

void PayoutModel::refuse_outdated()
{
    calculate_technician_sum();
    // A dialog, so that a second click cannot pay the new amount unseen.
    page_.show_notice({
        .tag = "payout_outdated_dlg",
        .icon = "warning",
        .icon_color = "orange",
        .title = t("payout_outdated_title"),
        .paragraphs = {{t("payout_outdated_text")}},
        .accept_text = t("ok"),
    });
}

double PayoutModel::percent() const
{
    // The default holds until a details dialog first reports a percentage. That one then also
    // applies to later technicians and periods.
    return chosen_percent_.value_or(kDefaultPercent);
}

QString PayoutModel::purpose() const
{
    // One arg() call with all four texts replaces them in a single pass, so a "%3" inside a
    // technician's name stays as it is.
    return QString("%1 %2 (%3 / %4)")
        .arg(t("salary_prefix"), technician_.text(), period_.start_text(), period_.end_text());
}

} // namespace spending
