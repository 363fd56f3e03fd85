#include "spending/work_details_model.h"

#include "records/numbers.h"

namespace spending {
namespace {

/// 1,234.50
QString format_cell(double amount)
{
    return records::format_grouped(amount).replace(' ', ',');
}

/// 10, 12.5
QString format_percent(double percent)
{
    const QString text = records::format_decimal(percent);
    return text.endsWith(".0") ? text.chopped(2) : text;
}

} // namespace

WorkDetailsModel::WorkDetailsModel(ui::Page& page, QString technician, const QList<Work>& works)
    : DialogModel(page, "tech_work_dlg", "Labrevo/Spending/WorkDetailsDialog")
    , technician_(std::move(technician))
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
    rows_.reset(works);
}

QString WorkDetailsModel::title() const
{
    return t("details_for_tech") + ' ' + technician_;
}

void WorkDetailsModel::set_percent_text(const QString& text)
{
    percent_text_ = text;
    percent_ = records::parse_number(text).value_or(0);
    custom_percents_.clear();
    emit percent_set(percent_);
    recalculate();
}

void WorkDetailsModel::set_total_text(const QString& text)
{
    total_text_ = text;
    emit salary_set(QString(text).replace(',', '.'));
}

void WorkDetailsModel::set_invoice_percent(int row, const QString& text)
{
    if (const auto percent = records::parse_number(text); percent && rows_.has_row(row))
        custom_percents_[rows_.rows()[row].invoice.id] = *percent;
    recalculate();
}

void WorkDetailsModel::request_sheet(int row)
{
    if (rows_.has_row(row))
        emit sheet_requested(rows_.rows()[row].invoice);
}

void WorkDetailsModel::recalculate()
{
    double total = 0;
    for (const Work& work : rows_.rows())
        total += work.pay(percent_of(work));
    rows_.refresh();
    set_total_text(records::format_cents(total));
}

double WorkDetailsModel::percent_of(const Work& work) const
{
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
    const QString label = t("full_invoice_percent");
    return whole_invoice.contains(process) ? label : label + " (" + process + ')';
}

} // namespace spending
