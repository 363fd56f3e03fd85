/*
 * Joins the areas of the invoice page into one form: gathers them into a draft, fills them from a
 * stored invoice, and clears them. `editing_` names the stored invoice that a save rewrites, and
 * changes through `set_editing`. Signals from the clinic area keep the editor's prices in step and
 * drop the items when the user switches clinic.
 */
#include "app/invoice/form_model.h"

#include "records/numbers.h"

namespace app {

FormModel::FormModel(ui::Page& page)
    : ViewModel(page)
{
    const auto offer_prices = [this] { editor_.set_prices(clinic_.prices()); };
    // The clinic area was loaded in its own constructor, before `loaded` had a listener, so the
    // first prices are fetched by hand.
    offer_prices();
    connect(&clinic_, &ClinicModel::loaded, this, offer_prices);
    connect(&clinic_, &ClinicModel::switched, this, &FormModel::on_clinic_switched);
    connect(&page, &ui::Page::preferences_changed, this, &FormModel::refresh);
}

records::InvoiceDraft FormModel::draft() const
{
    return {
        .clinic_info = clinic_.clinic_info(),
        .doctor = clinic_.doctor(),
        .doctor_email = clinic_.doctor_email(),
        .patient = patient_,
        // Beyond the largest number, a total that the save refuses.
        .total = items_.totals().total.value_or(std::numeric_limits<double>::infinity()),
        .items = items_.items(),
        .expenses = records::parse_amount(expenses_).value_or(0),
        .technician = technician_.technician_text(),
        .notes = notes_,
        .currency = page_.preferences().currency,
        .stage_dates = stages_.dates(),
        .tech_data = technician_.distribution(),
    };
}

void FormModel::mark_stored(const records::InvoiceIdentity& identity)
{
    // An invoice already being edited keeps its identity, and the flag keeps telling whether the
    // user opened it.
    if (editing_)
        return;
    set_editing(identity);
    // Must follow `set_editing`, which clears the flag.
    is_editing_for_retry_ = true;
}

void FormModel::show_stored(const records::EditHandOver& stored)
{
    const records::StoredInvoice& row = stored.row;
    // Comes first, because loading the clinic offers the prices that go with the choice of work
    // below.
    clinic_.show_stored(row);
    editor_.works()->choose_first();
    technician_.assign(row.technician, stored.tech_data);
    items_.set_items(stored.items);
    items_.set_discount(discount_text_of(row.discount));
    stages_.set_dates(row.stage_dates);
    patient_ = row.patient;
    // Zero is shown as a blank field, which `draft` turns back into zero.
    expenses_ = row.expenses == 0 ? QString() : records::format_decimal(row.expenses);
    notes_ = row.notes;
    emit fields_changed();
    // Left until the form is filled: should a step above throw, `editing_` does not yet name this
    // invoice.
    set_editing(records::InvoiceIdentity{row.id, row.invoice_num, row.date});
}

void FormModel::reset_invoice()
{
    set_editing(std::nullopt);
    // Clinic and doctor stay if the directory has them; what came from the stored invoice alone is
    // dropped.
    clinic_.forget_stored();
    technician_.clear_custom_work();
    items_.set_items({});
    items_.set_discount({});
    editor_.clear();
    stages_.set_dates({});
    patient_.clear();
    expenses_.clear();
    notes_.clear();
    include_notes_ = false;
    emit fields_changed();
}

void FormModel::reload_directory()
{
    // Without its items the form no longer stands for the stored invoice, so a save must not
    // rewrite that one. Patient, expenses, notes and stage dates stay.
    set_editing(std::nullopt);
    items_.set_items({});
    technician_.reload_directory();
    clinic_.reload_directory();
    // Waits for the clinic's reload, which brings the new prices.
    editor_.works()->choose_first();
}

void FormModel::refresh()
{
    clinic_.refresh();
    technician_.refresh();
    items_.refresh();
    editor_.chart()->refresh();
    editor_.shade()->refresh();
    stages_.refresh();
}

void FormModel::on_clinic_switched()
{
    items_.set_items({});
    editor_.works()->choose_first();

    // Other items for another clinic are the next invoice, which must not overwrite the one just stored.
    if (is_editing_for_retry_)
        set_editing(std::nullopt);
}

void FormModel::set_editing(std::optional<records::InvoiceIdentity> identity)
{
    editing_ = std::move(identity);
    // A new identity starts as one that the user asked for; `mark_stored` sets the flag again
    // afterwards.
    is_editing_for_retry_ = false;
    emit editing_changed();
}

} // namespace app
