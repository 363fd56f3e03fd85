#pragma once

#include "records/distribution.h"
#include "records/sum.h"
#include "records/teeth.h"

namespace records {

/// An invoice's row id. Its number is only the time of saving, which two invoices can share.
using InvoiceId = qint64;

struct ClinicInfo {
    QString name;
    QString address;
};

/// One line of an invoice.
struct WorkItem {
    QString name;
    QString teeth; ///< "13-11, 21"; empty for a work that concerns no tooth.
    TeethDict teeth_dict;
    int qty = 1;
    double price = 0;
    double total = 0;
    QString shade; ///< A shade record.

    bool operator==(const WorkItem&) const = default;
};

/// The days of the production stages, as `format_stage_date` writes them; empty while a stage has none.
struct StageDates {
    QString received;
    QString tryin;
    QString delivered;

    bool operator==(const StageDates&) const = default;
};

/// Everything of an invoice that the invoice page lets the user enter.
struct InvoiceDraft {
    ClinicInfo clinic_info;
    QString doctor;
    QString doctor_email;
    QString patient;
    double total = 0; ///< After the discount or surcharge.
    QList<WorkItem> items;
    double expenses = 0;
    QString technician = kNotNamed; ///< A technician text.
    QString notes;
    QString currency = "$";
    StageDates stage_dates;
    Distribution tech_data;
};

Sum subtotal_of(const QList<WorkItem>& items);

/// What the total is less than the items, in whole cents; below zero, a surcharge. NaN when either is
/// beyond the largest number.
double discount_of(const InvoiceDraft& draft);

/// Whether the items' prices and totals, and what they come to, are numbers: a product or a sum can grow
/// beyond the largest.
bool has_finite_amounts(const QList<WorkItem>& items);

/// The same for every amount that storing the draft would write, and for what its technicians earn.
bool has_finite_amounts(const InvoiceDraft& draft);

/// What an invoice is given when it is first stored, and keeps through every edit.
struct InvoiceIdentity {
    InvoiceId id = 0;
    QString invoice_num;
    QString date; ///< "2026-03-05 14:30"
};

/// An invoice of the history, without its items.
struct StoredInvoice {
    InvoiceId id = 0;
    QString invoice_num;
    QString date;
    QString clinic;
    QString address;
    QString doctor;
    QString doctor_email;
    QString patient;
    double total = 0;
    bool paid = false;
    bool is_sent = false;
    double discount = 0; ///< Below zero, a surcharge.
    double expenses = 0;
    QString technician;
    QString notes;
    QString currency;
    StageDates stage_dates;
    bool is_delivered = false;
    QString tech_data; ///< JSON, read by `distribution_from_json` when it is needed.

    bool operator==(const StoredInvoice&) const = default;
};

/// A stored invoice on its way from the history page to the invoice page.
struct EditHandOver {
    StoredInvoice row;
    QList<WorkItem> items;
    Distribution tech_data;
};

enum class PaymentFilter { All, Paid, Unpaid, Discount, Surcharge };

} // namespace records

// A list of many years' invoices can then grow in place, without a copy at every step.
Q_DECLARE_TYPEINFO(records::StoredInvoice, Q_RELOCATABLE_TYPE);
