#include "spending/earnings.h"

#include "platform/error.h"
#include "records/numbers.h"
#include "records/sum.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace spending {
namespace {

using records::StoredInvoice;
using records::TechnicianJob;

/// Such a price reads as none, which would pay a percentage of the whole invoice in its place. Only the
/// technician's own shares count: another's faulty price is no reason to hold up this payout.
void refuse_unreadable_price(const StoredInvoice& invoice, const QString& technician)
{
    if (records::names_unreadable_price(invoice.technician, technician))
        throw platform::Error("A technician's price on invoice " + invoice.invoice_num + " is not a number");
}

QList<TechnicianJob> jobs_from_text(const StoredInvoice& invoice, const QString& technician,
                                    const QString& whole_invoice_process)
{
    if (invoice.technician.trimmed() == technician)
        return {{.invoice_id = invoice.id, .tech_name = technician, .process = whole_invoice_process}};

    QList<TechnicianJob> jobs;
    for (const auto& share : records::parse_technician_text(invoice.technician, records::BareName::Skip)) {
        if (share.tech != technician)
            continue;
        jobs.append({
            .invoice_id = invoice.id,
            .tech_name = technician,
            .process = share.proc,
            .qty = share.quantity(),
            .price = share.price,
        });
    }
    return jobs;
}

} // namespace

JobStatus Work::status() const
{
    if (!invoice.is_delivered)
        return JobStatus::InProgress;
    return job.is_paid_to_tech ? JobStatus::Paid : JobStatus::Payable;
}

double Work::sum() const
{
    return is_priced() ? job.price * job.qty : invoice.total;
}

double Work::pay(double percent) const
{
    if (status() != JobStatus::Payable)
        return 0;
    return is_priced() ? sum() : sum() * (percent / 100);
}

FoundWork find_work(const records::PayoutBasis& basis, const QString& whole_invoice_process)
{
    QHash<records::InvoiceId, QList<TechnicianJob>> stored;
    for (const TechnicianJob& job : basis.stored_jobs)
        stored[job.invoice_id].append(job);

    FoundWork found;
    for (const StoredInvoice& invoice : basis.invoices) {
        const bool is_stored = stored.contains(invoice.id);
        const QList<TechnicianJob> jobs =
            is_stored ? stored.value(invoice.id)
                      : jobs_from_text(invoice, basis.technician, whole_invoice_process);
        if (jobs.isEmpty())
            continue;
        if (basis.unreadable.contains(invoice.id)) {
            found.unreadable.append(invoice.invoice_num);
            continue;
        }
        if (!is_stored && invoice.is_delivered)
            refuse_unreadable_price(invoice, basis.technician);
        for (const TechnicianJob& job : jobs)
            found.works.append({invoice, job});
    }
    return found;
}

double read_percent(const QString& text)
{
    if (const auto percent = records::parse_number(text))
        return *percent;
    // Digits beyond the largest number, read as 0, would pay the work with nothing. A whole part that is not
    // 0 makes a number of at least 1, which no double holds only when it is too large.
    static const QRegularExpression beyond_largest(
        QRegularExpression::anchoredPattern(R"(\+?0*[1-9][0-9]*(\.[0-9]*)?)"));
    const QString trimmed = text.trimmed();
    return beyond_largest.match(trimmed).hasMatch() || trimmed == records::kBeyondLargest ? HUGE_VAL : 0;
}

QString percent_text(double percent)
{
    return std::isfinite(percent) ? records::format_decimal(percent) : records::kBeyondLargest.toString();
}

std::optional<records::Payout> calculate_payout(const QList<Work>& works, double percent)
{
    records::Payout payout;
    // Each invoice's percentage is taken by itself: their totals together may be beyond the largest number
    // where what they pay is not.
    records::Sum amount;
    QSet<records::InvoiceId> counted_for_percent;

    for (const Work& work : works) {
        if (work.status() != JobStatus::Payable)
            continue;

        if (work.job.id != 0)
            payout.unpaid_job_ids.append(work.job.id);
        else
            payout.fallback_jobs_to_create.append(work.job);

        if (work.is_priced()) {
            amount += work.pay(percent);
        } else if (!counted_for_percent.contains(work.invoice.id)) {
            counted_for_percent.insert(work.invoice.id);
            amount += work.pay(percent);
        }
    }

    if (!amount.value())
        return std::nullopt;
    payout.amount = records::round_to_cents(*amount.value());
    return payout;
}

} // namespace spending
