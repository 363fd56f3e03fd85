/*
 * Runs the save actions as a chain of background steps. `start()` takes a copy of the form, checks
 * it and stores it; `on_stored()` then finishes, writes and opens the PDF, or mails it. The steps
 * share `submission_` and `running_`, so one action runs at a time and `running_` goes back to
 * `None` at the end of every path. The form is reset in `succeed()`, and a failure leaves it
 * filled.
 */
#include "app/invoice/saving_model.h"

#include "app/invoice/form_model.h"
#include "app/invoice/save_notices.h"
#include "config/config.h"
#include "platform/console.h"
#include "platform/error.h"

namespace app {
namespace {

constexpr auto kClosePdfToOpen = "Будь ласка, закрийте PDF файл перед генерацією нового!";
constexpr auto kClosePdfToSend = "Будь ласка, закрийте PDF файл перед генерацією!";

} // namespace

SavingModel::SavingModel(ui::Page& page, FormModel& form)
    : ViewModel(page)
    , form_(form)
{
}

// For the steps after storing: a failure goes to `fail()`, while storing has a handler of its own.
template <typename Work, typename Done>
void SavingModel::run_step(Work work, Done done)
{
    page_.in_background(this, std::move(work), std::move(done), std::bind_front(&SavingModel::fail, this));
}

void SavingModel::start(Action action)
{
    // A second press while an action runs is ignored, as it would overwrite the `submission_` and
    // `running_` that later steps read.
    if (running_ != None)
        return;

    // Taken before the checks, because `objection()` reads `submission_` and not the form. What is
    // checked is thus what gets stored.
    submission_ = take_submission(action);
    if (const auto notice = objection(action))
        return page_.show_notice(*notice);
    if (!records::has_finite_amounts(submission_.draft))
        return page_.show_error(t("error_amount_too_large"));

    // Set after the last check, so a refused invoice leaves `running_` at `None` and needs no
    // undoing.
    set_running(action);
    page_.in_background(this, std::bind_front(store_invoice, submission_),
                        std::bind_front(&SavingModel::on_stored, this),
                        std::bind_front(&SavingModel::fail_to_store, this));
}

Submission SavingModel::take_submission(Action action) const
{
    records::InvoiceDraft draft = form_.draft();
    // The address is put in lower case for mailing; a blank patient is replaced by the placeholder
    // in the other two actions.
    if (action == SaveAndSend)
        draft.doctor_email = draft.doctor_email.toLower();
    else if (draft.patient.isEmpty())
        draft.patient = records::kNotNamed;
    return {draft, form_.editing(), form_.include_notes(), page_.preferences().language};
}

std::optional<ui::Notice> SavingModel::objection(Action action) const
{
    // The checks run in order and the first that fails is reported: an invoice with neither items
    // nor technician is told about the items.
    const records::InvoiceDraft& draft = submission_.draft;
    if (draft.items.isEmpty())
        return save_notices::incomplete({submission_.language}, "error_empty_invoice");
    if (draft.technician.isEmpty() || draft.technician == records::kNotNamed)
        return save_notices::incomplete({submission_.language}, "error_select_tech");
    // An address matters to this action alone. An empty one has no '@' and is refused here too.
    if (action == SaveAndSend && !draft.doctor_email.contains('@'))
        return save_notices::missing_email(draft.doctor);
    return std::nullopt;
}

void SavingModel::on_stored(const records::InvoiceIdentity& stored)
{
    // Comes before the next step, because opening or mailing may still fail and leave the form
    // filled with an invoice that is already stored.
    form_.mark_stored(stored);

    if (running_ == SaveAndOpen) {
        run_step(std::bind_front(write_invoice_pdf, submission_, stored),
                 std::bind_front(&SavingModel::open_pdf, this));
    } else if (running_ == SaveAndSend) {
        // `stored` is captured by value, since the reference isn't good beyond this call and
        // delivery ends later.
        run_step(std::bind_front(mail_invoice, submission_, stored),
                 [this, stored](const courier::Delivery& delivery) {
                     on_delivered(delivery, stored.invoice_num);
                 });
    } else {
        succeed();
        page_.show_notice(save_notices::saved({submission_.language}));
    }
}

void SavingModel::open_pdf(const records::Document& pdf)
{
    // Opening runs here and not in `run_step()`, so its failure is caught and handed to `fail()`
    // by hand.
    if (const auto failure = ui::attempt([&pdf] { config::open_file(pdf.path); }))
        return fail(*failure);
    succeed();
    page_.show_snack(t("success"), "green800");
}

void SavingModel::on_delivered(const courier::Delivery& delivery, const QString& invoice_num)
{
    if (!delivery.mail.success) {
        set_running(None);
        return page_.show_notice(save_notices::not_sent({submission_.language}, delivery.mail.message));
    }

    // The form can be reset before the notice is built, because the address comes from the copy in
    // `submission_`.
    succeed();
    page_.show_notice(
        save_notices::sent({submission_.language}, invoice_num, submission_.draft.doctor_email));
    // The mail has gone out even if this could not be recorded, so the action still counts as a
    // success and the error is shown in addition.
    if (!delivery.is_marked_sent)
        page_.show_error(t("db_error"));
}

void SavingModel::succeed()
{
    form_.reset_invoice();
    set_running(None);
}

void SavingModel::fail_to_store(const ui::Failure& failure)
{
    page_.show_save_error("DATABASE SAVE ERROR: ", failure);
    set_running(None);
}

void SavingModel::fail(const ui::Failure& failure)
{
    // `running_` picks the wording, so it may be set to `None` only after the message is shown.
    if (failure.is<platform::FileHeldOpen>()) {
        page_.show_error(running_ == SaveAndOpen ? kClosePdfToOpen : kClosePdfToSend);
    } else if (running_ == SaveAndOpen) {
        platform::print_line("Error in save/pdf: " + failure.text);
        page_.show_error("Error: " + failure.text);
    } else {
        page_.show_system_error(failure);
    }
    set_running(None);
}

void SavingModel::set_running(Action action)
{
    running_ = action;
    emit running_changed();
}

} // namespace app
