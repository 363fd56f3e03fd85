#include "ledger/invoice_table_model.h"

#include "config/config.h"
#include "ledger/invoice_texts.h"
#include "records/numbers.h"

namespace ledger {
namespace {

using records::StoredInvoice;

QString date_text(const StoredInvoice& invoice, const ui::Page& page)
{
    return records::display_stored_date(invoice.date, page.preferences());
}

QString mail_tip(const StoredInvoice& invoice, const ui::Page& page)
{
    return invoice.is_sent ? page.t("email_already_sent") : page.t("send_to") + ' ' + invoice.doctor_email;
}

} // namespace

InvoiceTableModel::InvoiceTableModel(ui::Page& page, const InvoiceMailer& mailer)
    : ViewModel(page)
    , rows_{
          {"stage", [this](const StoredInvoice& row) { return stage_of(row, today_); }},
          {"paid", &StoredInvoice::paid},
          {"invoice_num", &StoredInvoice::invoice_num},
          {"date", [&page](const StoredInvoice& row) { return date_text(row, page); }},
          {"clinic", clinic_text},
          {"doctor", doctor_text},
          {"patient", patient_text},
          {"technician", technician_name},
          {"technician_tip", &StoredInvoice::technician},
          {"has_technician", [](const StoredInvoice& row) { return technician_name(row) != kNothing; }},
          {"expenses", expenses_text},
          {"has_expenses", [](const StoredInvoice& row) { return row.expenses > 0; }},
          {"adjustment", adjustment_text},
          {"has_discount", [](const StoredInvoice& row) { return row.discount > 0; }},
          {"has_surcharge", [](const StoredInvoice& row) { return row.discount < 0; }},
          {"total", [](const StoredInvoice& row) { return records::format_money(row.total); }},
          {"sent", &StoredInvoice::is_sent},
          {"sending", [&mailer](const StoredInvoice& row) { return mailer.is_sending(row); }},
          {"mail_tip", [&page](const StoredInvoice& row) { return mail_tip(row, page); }},
          {"has_notes", [](const StoredInvoice& row) { return !row.notes.isEmpty(); }},
      }
{
    connect(&mailer, &InvoiceMailer::sending_changed, this, [this] { rows_.refresh(); });
}

void InvoiceTableModel::show(const Selection& selection, const daybook::HistoryPage& first_page,
                             std::optional<Stage> stage)
{
    selection_ = selection;
    stage_ = stage;
    ++first_pages_;
    paging_ = false;
    today_ = config::now().date();
    next_ = first_page.next;
    rows_.set_rows(at_stage(first_page.invoices));
    emit paged();
}

void InvoiceTableModel::load_next_page()
{
    if (!next_ || paging_)
        return;
    paging_ = true;
    const auto of_this_listing = [this, listing = first_pages_] { return listing == first_pages_; };
    page_.in_background(
        this, [selection = selection_, after = *next_] { return load_page(selection, after); },
        [this, of_this_listing](daybook::HistoryPage page) {
            if (!of_this_listing())
                return;
            paging_ = false;
            next_ = page.next;
            rows_.append(at_stage(std::move(page.invoices)));
            emit paged();
        },
        [this, of_this_listing](const ui::Failure& failure) {
            if (!of_this_listing())
                return;
            paging_ = false;
            page_.show_db_error(failure);
        });
}

void InvoiceTableModel::set_flag(records::InvoiceId id, bool StoredInvoice::*flag, bool value)
{
    if (const int row = row_of(id); rows_.has_row(row)) {
        StoredInvoice invoice = invoice_at(row);
        invoice.*flag = value;
        rows_.set_row(row, invoice);
    }
}

void InvoiceTableModel::remove(records::InvoiceId id)
{
    if (const int row = row_of(id); rows_.has_row(row))
        rows_.remove(row);
}

QList<StoredInvoice> InvoiceTableModel::at_stage(QList<StoredInvoice> invoices) const
{
    if (stage_)
        invoices.removeIf(
            [this](const StoredInvoice& invoice) { return stage_of(invoice, today_) != stage_; });
    return invoices;
}

int InvoiceTableModel::row_of(records::InvoiceId id) const
{
    const QList<StoredInvoice>& shown = rows_.rows();
    return static_cast<int>(std::ranges::find(shown, id, &StoredInvoice::id) - shown.begin());
}

} // namespace ledger
