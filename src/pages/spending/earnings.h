#pragma once

#include "records/payout.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The rules by which a technician's work becomes pay.
namespace spending {

Q_NAMESPACE
QML_NAMED_ELEMENT(JobStatus)

enum class JobStatus { InProgress, Paid, Payable };
Q_ENUM_NS(JobStatus)

/// A job together with its invoice.
struct Work {
    records::StoredInvoice invoice;
    records::TechnicianJob job;

    JobStatus status() const;

    /// Work without a price is paid with a percentage of its invoice's total.
    bool is_priced() const { return job.price > 0; }

    /// The price of all its units, or else the invoice's total.
    double sum() const;

    /// What this job, taken by itself, still earns.
    double pay(double percent) const;
};

/// What `find_work` finds.
struct FoundWork {
    QList<Work> works;

    /// The numbers of the invoices on which the technician's work is left out, because an amount of theirs is
    /// no number: it would be paid as 0, or a percentage of 0.
    QStringList unreadable;
};

/// The technician's work, invoice by invoice: the stored jobs where there are any, and otherwise those that
/// the technician text names. A text that is only the technician's name gives one job of
/// `whole_invoice_process`. Throws `platform::Error` when a price in a delivered invoice's text is no number.
FoundWork find_work(const records::PayoutBasis& basis, const QString& whole_invoice_process);

/// The percentage typed for all invoices. Text that is no number gives 0; digits beyond the largest number,
/// and the `records::kBeyondLargest` that stands for them, give an infinity: they ask for more than any
/// amount.
double read_percent(const QString& text);

/// The text that `read_percent` reads back as `percent`: 10.0, 12.5, or `records::kBeyondLargest`.
QString percent_text(double percent);

/// Pays every priced job, and the percentage once for each invoice that has unpriced ones. None when that
/// comes to more than the largest number.
std::optional<records::Payout> calculate_payout(const QList<Work>& works, double percent);

} // namespace spending
