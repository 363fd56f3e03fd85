#include "ledger/invoice_texts.h"

#include "database/clinic_names.h"
#include "records/numbers.h"

namespace ledger {
namespace {

QString or_nothing(const QString& text)
{
    return text.isEmpty() ? kNothing : text;
}

} // namespace

QString clinic_text(const records::StoredInvoice& invoice)
{
    return database::clinic_name_of(invoice.clinic);
}

QString doctor_text(const records::StoredInvoice& invoice)
{
    return or_nothing(invoice.doctor);
}

QString patient_text(const records::StoredInvoice& invoice)
{
    return or_nothing(invoice.patient);
}

QString technician_name(const records::StoredInvoice& invoice)
{
    if (invoice.technician.contains('('))
        return invoice.technician.section('(', 0, 0).trimmed();
    return invoice.technician == records::kNotNamed ? kNothing : or_nothing(invoice.technician);
}

QString expenses_text(const records::StoredInvoice& invoice)
{
    return invoice.expenses > 0 ? records::format_money(invoice.expenses) : kNothing;
}

QString adjustment_text(const records::StoredInvoice& invoice)
{
    if (invoice.discount == 0)
        return kNothing;
    return (invoice.discount > 0 ? "- " : "+ ") + records::format_money(std::abs(invoice.discount));
}

bool has_doctor_email(const records::StoredInvoice& invoice)
{
    const QString address = invoice.doctor_email.toLower();
    return !address.isEmpty() && address != "nan" && address != "none";
}

} // namespace ledger
