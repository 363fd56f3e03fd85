/*
 * Loads a selection's invoices on a worker, writes them to a PDF and opens or mails it. Both
 * public calls go through `begin`, which takes the single job slot and hands the loaded listing to
 * a continuation; that continuation starts a second background step for the PDF. `job_` is the
 * state they share: each way in which a job can end has to set it back to None, or later requests
 * are ignored.
 */
#include "ledger/reporter.h"

#include "config/config.h"
#include "courier/courier.h"
#include "database/profile.h"
#include "ledger/invoice_texts.h"
#include "ledger/mail_notices.h"
#include "typesetter/pdf_invoice.h"
#include "ui/document_opener.h"

namespace ledger {
namespace {

constexpr auto kReportDialog = "report_dlg";

records::Document write_report(const Selection& selection, const Listing& listing, const QString& currency)
{
    // The name carries the time to the second: a report made at 14:05:09 becomes Report_140509.
    const QString path = config::get_temp_pdf_path("Report_" + config::now().toString("HHmmss"));
    return typesetter::PDFInvoice::generate_report(
        path, database::get_my_info(), {*listing.invoices, selection.period, selection.payment, currency});
}

} // namespace

void Reporter::open_report(const Selection& selection)
{
    // The selection is captured by value, since the continuation runs after this call has
    // returned. Copies of the listing share one list of invoices, so passing it on to the worker
    // is cheap.
    begin(Job::Opening, selection, [this, selection](const Listing& listing) {
        page_.in_background(
            this, std::bind_front(write_report, selection, listing, page_.preferences().currency),
            [this](const records::Document& pdf) {
                set_job(Job::None);
                ui::open_document(page_, pdf.path);
            },
            [this](const ui::Failure& failure) { report(failure); });
    });
}

void Reporter::mail_report(const Selection& selection, const QString& doctor)
{
    begin(Job::Mailing, selection, [this, selection, doctor](const Listing& listing) {
        // The caller's doctor comes from an earlier reading, so the fresh listing decides. A
        // listing without a sole doctor is unequal to any name and is refused as well. Past this
        // test, the first invoice can speak for the doctor.
        if (listing.doctor != doctor) {
            set_job(Job::None);
            emit mail_refused();
        } else if (!has_doctor_email(listing.invoices->first())) {
            set_job(Job::None);
            page_.show_notice({
                .tag = kReportDialog,
                .title = t("system_error"),
                .paragraphs = {{"Doctor " + doctor + " does not have a valid email address."}},
                .accept_text = t("close"),
            });
        } else {
            mail(selection, listing, doctor);
        }
    });
}

void Reporter::begin(Job job, const Selection& selection, const std::function<void(const Listing&)>& next)
{
    // A request made while a job is running is dropped, not queued.
    if (job_ != Job::None)
        return;
    set_job(job);
    page_.in_background(
        this, [selection] { return load_listing(selection); },
        [this, next](const Listing& listing) {
            // The job stays taken while `next` works; from here on the continuation must release
            // it.
            if (!listing.unreadable)
                return next(listing);
            set_job(Job::None);
            page_.show_error(t("invoice_unreadable", {{"inv_num", *listing.unreadable}}));
        },
        [this](const ui::Failure& failure) {
            set_job(Job::None);
            page_.show_db_error(failure);
        });
}

void Reporter::set_job(Job job)
{
    // Stored before the signal, so that a listener calling `is_mailing` sees the new state.
    job_ = job;
    emit job_changed();
}

void Reporter::mail(const Selection& selection, const Listing& listing, const QString& doctor)
{
    // The preferences are copied now, because the lambda runs on a worker, where the page should
    // not be read.
    const auto write_and_send = [selection, listing, doctor, preferences = page_.preferences()] {
        const courier::Letter letter{
            .receiver_email = listing.invoices->first().doctor_email,
            .doctor_name = doctor,
            .pdf = write_report(selection, listing, preferences.currency),
            .lang = preferences.language,
        };
        return courier::send_report_pdf_email(database::get_my_info(), letter);
    };
    // One generic lambda serves both callbacks: overload resolution sends an `Outcome` to one
    // `report` and a `ui::Failure` to the other.
    const auto finish = [this](const auto& result) { report(result); };
    page_.in_background(this, write_and_send, finish, finish);
}

void Reporter::report(const records::Outcome& outcome)
{
    // Sending can fail without an exception, so an outcome that arrives here may still be a failed
    // delivery, with its reason in `message`.
    set_job(Job::None);
    if (outcome.success)
        return page_.show_notice(mail_sent_notice(page_, kReportDialog, t("report_sent_success")));

    const ui::Notice::Paragraph reason{.text = outcome.message, .size = 12, .color = "red700"};
    page_.show_notice(mail_failed_notice(page_, kReportDialog, {{t("pdf_send_error_msg")}, reason}));
}

void Reporter::report(const ui::Failure& failure)
{
    set_job(Job::None);
    ui::show_document_failure(page_, failure);
}

} // namespace ledger
