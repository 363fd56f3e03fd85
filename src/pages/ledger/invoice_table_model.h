#pragma once

#include "ledger/invoice_mailer.h"
#include "ledger/listing.h"
#include "ledger/stage.h"
#include "ui/list_model.h"
#include "ui/view_model.h"

namespace ledger {

/// The rows of a listing, shown a page at a time.
class InvoiceTableModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool has_more READ has_more NOTIFY paged)

public:
    InvoiceTableModel(ui::Page& page, const InvoiceMailer& mailer);

    /// Shows a selection's first page. A stage hides the other rows of each page; later rows do not move up.
    void show(const Selection& selection, const daybook::HistoryPage& first_page, std::optional<Stage> stage);

    QAbstractItemModel* rows() { return &rows_; }
    bool has_more() const { return next_.has_value(); }

    /// Reads the next page; a page that is still being read, or that a new first page has overtaken, is not
    /// read twice nor shown.
    Q_INVOKABLE void load_next_page();

    const records::StoredInvoice& invoice_at(int row) const { return rows_.rows().at(row); }

    /// These keep a row true to what was just stored, even if the refresh that follows fails.
    void set_flag(records::InvoiceId id, bool records::StoredInvoice::*flag, bool value);
    void remove(records::InvoiceId id);

signals:
    void paged();

private:
    /// Those of the invoices that are at the chosen stage, or all of them.
    QList<records::StoredInvoice> at_stage(QList<records::StoredInvoice> invoices) const;
    int row_of(records::InvoiceId id) const;

    Selection selection_;
    std::optional<Stage> stage_;
    std::optional<daybook::HistoryKey> next_;
    int first_pages_ = 0; ///< Tells a page of this listing from one of an earlier.
    bool paging_ = false;
    QDate today_;
    ui::ListModel<records::StoredInvoice> rows_;
};

} // namespace ledger
