#pragma once

#include "database/profile.h"
#include "records/invoice.h"

/// Fills the databases of the current `Lab`.
namespace support {

/// The English profile of "Bright Lab" (lab@bright.test, password "secret"), with the technicians Anna and
/// Ivan; `changes` replace its fields.
void seed_profile(const database::ProfileTexts& changes = {});

struct PriceRow {
    QString work;
    double price = 0;
    QString doctor;
    QString doctor_email;
};

/// Crown 150 (Dr. Adams, adams@clinic.test), Inlay 90.5 (Dr. Brown, brown@clinic.test) and Repair 40.
QList<PriceRow> sample_prices();

void seed_clinic(const QString& name = "Smile Clinic", const QList<PriceRow>& rows = sample_prices(),
                 const QString& address = "1 Main St");

struct ProcessRow {
    QString technician;
    QString process;
    double price = 0;
};

void seed_processes(const QList<ProcessRow>& rows = {
                        {"Anna", "Milling", 20}, {"Anna", "Glazing", 5}, {"Ivan", "Casting", 12.5}});

/// Two crowns and a repair by Anna, for John Doe of Dr. Adams at Smile Clinic: 340 in all.
records::InvoiceDraft sample_draft();

/// The draft with its work shared out as `rows`.
records::InvoiceDraft distributed(records::InvoiceDraft draft, const records::Distribution& rows);

/// What becomes of an invoice after it is saved.
struct InvoiceState {
    QString date; ///< "2026-03-05 14:30"; empty for the laboratory's clock.
    bool paid = false;
    bool is_sent = false;
    bool is_delivered = false;
};

/// Stores the invoice and gives it as the history lists it.
records::StoredInvoice seed_invoice(const records::InvoiceDraft& draft = sample_draft(),
                                    const InvoiceState& state = {});

} // namespace support
