#pragma once

#include "spending/earnings.h"
#include "ui/dialog_model.h"
#include "ui/list_model.h"

namespace spending {

/// The dialog that lists a technician's jobs of a period, and sets the percentages paid for the unpriced
/// ones.
class WorkDetailsModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the payout panel")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString percent_text READ percent_text WRITE set_percent_text NOTIFY percent_set)
    Q_PROPERTY(QString total_text READ total_text WRITE set_total_text NOTIFY salary_set)

public:
    /// `works` were found in `basis`, whose invoices the dialog keeps.
    WorkDetailsModel(ui::Page& page, records::PayoutBasis basis, const QList<Work>& works);

    QString title() const;
    QAbstractItemModel* rows() { return &rows_; }

    /// The percentage for all invoices; setting it clears those of single invoices. Each percentage that is
    /// set reads the technician's stored jobs again.
    QString percent_text() const { return percent_text_; }
    void set_percent_text(const QString& text);

    /// A total typed by hand stands until a percentage is set.
    QString total_text() const { return total_text_; }
    void set_total_text(const QString& text);

    /// Text that is no number leaves the percentage as it was.
    Q_INVOKABLE void set_invoice_percent(int row, const QString& text);

    Q_INVOKABLE void request_sheet(int row);

signals:
    void percent_set(double percent);
    void salary_set(const QString& text);
    void sheet_requested(const records::StoredInvoice& invoice);

private:
    /// Works the total out at once, and again once the stored jobs have been read anew.
    void update_dialog_ui();
    void recalculate();
    double percent_of(const Work& work) const;
    QString label_of(const Work& work) const;

    records::PayoutBasis basis_;
    QString percent_text_;
    QString total_text_;
    double percent_ = 0;
    QHash<records::InvoiceId, double> custom_percents_;
    ui::ListModel<Work> rows_;

    /// The context of the read under way. Replacing it drops that read's result.
    std::unique_ptr<QObject> reading_;
};

} // namespace spending
