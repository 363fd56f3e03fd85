/*
 * Lists a technician's jobs in a dialog and adds up what they earn at the percentages set. A
 * percentage, whether common or for one invoice, changes the total at once; the stored jobs are
 * then read in the background and the total is worked out again. Totals leave through salary_set
 * and the common percentage through percent_set, so the owner can follow.
 */
#include "spending/work_details_model.h"

#include "daybook/payouts.h"
#include "records/numbers.h"
#include "records/sum.h"

#include <cmath>

namespace spending {
namespace {

/// 1,234.50
QString format_cell(double amount)
{
    // Beside the message that says so, as 0.00 it would pass for nothing earned.
    if (!std::isfinite(amount))
        return records::kBeyondLargest.toString();
    // Turns the spaces between groups into commas: "1 234.50" becomes "1,234.50".
    return records::format_grouped(amount).replace(' ', ',');
}

/// 10, 12.5
QString format_percent(double percent)
{
    // "10.0" loses its last two characters and becomes "10", while "12.5" stays whole.
    const QString text = percent_text(percent);
    return text.endsWith(".0") ? text.chopped(2) : text;
}

} // namespace

WorkDetailsModel::WorkDetailsModel(ui::Page& page, records::PayoutBasis basis, const QList<Work>& works)
    : DialogModel(page, "tech_work_dlg", "Labrevo/Spending/WorkDetailsDialog")
    , basis_(std::move(basis))
    , rows_{
          {"status", &Work::status},
          {"invoice_num", [](const Work& work) { return work.invoice.invoice_num; }},
          {"label", std::bind_front(&WorkDetailsModel::label_of, this)},
          {"is_priced", &Work::is_priced},
          {"percent", [this](const Work& work) { return format_percent(percent_of(work)); }},
          {"qty", [](const Work& work) { return QString::number(work.job.qty); }},
          {"sum", [](const Work& work) { return format_cell(work.sum()); }},
          {"pay", [this](const Work& work) { return format_cell(work.pay(percent_of(work))); }},
      }
{
    // percent_ is still 0 here, so the owner has to call set_percent_text() before the pay and the
    // total mean anything.
    rows_.reset(works);
}

QString WorkDetailsModel::title() const
{
    return t("details_for_tech") + ' ' + basis_.technician;
}

void WorkDetailsModel::set_percent_text(const QString& text)
{
    percent_text_ = text;
    percent_ = read_percent(text);
    // Must come before the recalculation: an invoice set to 15 is paid at 12 once 12 is set for
    // all.
    custom_percents_.clear();
    emit percent_set(percent_);
    update_dialog_ui();
}

void WorkDetailsModel::set_total_text(const QString& text)
{
    // Typed by hand, so it stands.
    reading_.reset();
    total_text_ = text;
    // The dialog keeps the text as typed, while the owner gets a decimal point: "1234,5" goes out
    // as "1234.5".
    emit salary_set(QString(text).replace(',', '.'));
}

void WorkDetailsModel::set_invoice_percent(int row, const QString& text)
{
    // Kept by invoice id, not by row, so it applies to all jobs of that invoice and survives the
    // rows being replaced by a new read.
    if (const auto percent = records::parse_number(text); percent && rows_.has_row(row))
        custom_percents_[rows_.rows()[row].invoice.id] = *percent;
    // Runs for rejected text too, so that the rows show again the percentage that still holds.
    update_dialog_ui();
}

void WorkDetailsModel::request_sheet(int row)
{
    if (rows_.has_row(row))
        emit sheet_requested(rows_.rows()[row].invoice);
}

void WorkDetailsModel::update_dialog_ui()
{
    recalculate();

    // A job may have been paid meanwhile, which must not go into the payout a second time.
    reading_ = std::make_unique<QObject>();
    page_.in_background(
        reading_.get(),
        [basis = basis_, process = t("full_invoice_percent")] {
            // The copy keeps the invoices the dialog was opened with; only the stored jobs are
            // renewed.
            records::PayoutBasis now = basis;
            now.stored_jobs = daybook::get_stored_jobs(basis.technician, basis.period);
            return find_work(now, process).works;
        },
        [this](const QList<Work>& works) {
            rows_.reset(works);
            recalculate();
        },
        // The jobs as last read stay: without those stored, paid work would count as unpaid.
        [this](const ui::Failure& failure) { page_.show_db_error(failure); });
}

void WorkDetailsModel::recalculate()
{
    records::Sum total;
    for (const Work& work : rows_.rows())
        total += work.pay(percent_of(work));
    // Pay depends on percentages that are not part of the rows, so the rows must be redrawn even
    // when their jobs are unchanged.
    rows_.refresh();
    const auto amount = total.value();
    // A total that is too large goes out as empty text, which leaves the payout panel no amount to
    // pay.
    total_text_ = amount ? records::format_cents(*amount) : QString();
    emit salary_set(total_text_);
    if (!amount)
        page_.show_error(t("error_amount_too_large"));
}

double WorkDetailsModel::percent_of(const Work& work) const
{
    // With 10 for all and 15 for invoice 7, jobs of invoice 7 get 15 and the others 10. A single
    // percentage of 0 counts as set.
    return custom_percents_.value(work.invoice.id, percent_);
}

QString WorkDetailsModel::label_of(const Work& work) const
{
    const QString process = work.job.process.isEmpty() ? "-" : work.job.process;
    if (work.is_priced())
        return process;

    // A payout stored this process in the language of its day.
    static const QStringList whole_invoice{records::kWholeInvoiceProcess,
                                           i18n::get_t("full_invoice_percent", i18n::Language::Ukrainian),
                                           i18n::get_t("full_invoice_percent", i18n::Language::English)};
    // A stored process in one of these wordings shows the current label alone; another one, say X,
    // is added as "(X)".
    const QString label = t("full_invoice_percent");
    return whole_invoice.contains(process) ? label : label + " (" + process + ')';
}

} // namespace spending
