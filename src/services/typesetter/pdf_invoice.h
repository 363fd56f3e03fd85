#pragma once

#include "records/dates.h"
#include "records/document.h"
#include "records/invoice.h"
#include "records/profile.h"

namespace typesetter {

/// Which invoice a document is about, and for whom the work is made.
struct InvoiceHeading {
    QString inv_num;  ///< Empty for a number made of the current time.
    QString date_str; ///< As stored; empty for today.
    records::ClinicInfo clinic_info;
    QString doctor;
    QString doctor_email;
    QString patient;
    records::StageDates stage_dates;
};

/// What the laboratory bills a clinic for one patient's work.
struct ClientInvoice {
    InvoiceHeading heading;
    QList<records::WorkItem> items;
    double total_sum = 0;       ///< After the discount or surcharge.
    double discount_amount = 0; ///< Below zero, a surcharge.
    QString currency = "$";
    QString notes;
};

/// A statement of invoices that the caller has already selected.
struct PeriodReport {
    QList<records::StoredInvoice> invoices; ///< In print order.
    records::Period period;                 ///< Printed only when the invoices' own dates give no period.
    records::PaymentFilter current_payment_filter = records::PaymentFilter::All; ///< Only named, not applied.
    QString currency = "$";
};

/// The work of one invoice as the technicians see it: without any price.
struct TechnicianSheet {
    InvoiceHeading heading;
    QList<records::WorkItem> items; ///< The tooth chart shows their teeth; a later item's type wins.
    QString internal_num;
    records::Distribution tech_data;
};

/// The laboratory's PDF documents, in the language of its profile. They need a `QGuiApplication`, and may be
/// written on any thread.
///
/// Each function replaces the file at `output_path` with the whole document, or leaves it as it was and
/// throws: `platform::FileHeldOpen` when another program holds the file (see `platform::write_file`), else
/// `platform::Error`.
class PDFInvoice {
public:
    static records::Document generate(const QString& output_path, const records::LabProfile& my_info,
                                      const ClientInvoice& invoice);
    static records::Document generate_report(const QString& output_path, const records::LabProfile& my_info,
                                             const PeriodReport& report);
    static records::Document generate_internal(const QString& output_path, const records::LabProfile& my_info,
                                               const TechnicianSheet& sheet);
};

} // namespace typesetter
