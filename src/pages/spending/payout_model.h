#pragma once

#include "spending/earnings.h"
#include "spending/panel_model.h"
#include "ui/choice_model.h"
#include "ui/document_opener.h"
#include "ui/period_model.h"

namespace spending {

/// The panel that works out what a technician is owed for a period, and pays it as an outlay.
class PayoutModel : public spending::PanelModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page's model")
    Q_PROPERTY(ui::PeriodModel* period READ period CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* technician READ technician CONSTANT)
    Q_PROPERTY(QString salary_text MEMBER salary_text_ WRITE set_salary_text NOTIFY salary_text_changed)

public:
    PayoutModel(ui::Page& page, const QStringList& technicians);

    ui::PeriodModel* period() { return &period_; }
    ui::ChoiceModel* technician() { return &technician_; }
    void set_salary_text(const QString& text);

    /// Forgets the last calculation at once, so that it cannot be paid under another name or period.
    void calculate_technician_sum();

    Q_INVOKABLE void show_technician_work_details();
    Q_INVOKABLE void add_salary_to_outlays();

signals:
    void salary_text_changed();
    void calculation_dropped();

private:
    /// What the amount in the field stands for.
    struct Calculation {
        records::PayoutBasis basis;
        FoundWork found;
    };

    /// Reads the chosen technician's work anew, makes it the calculation, and calls `then`.
    void read_work(std::function<void(const Calculation&)> then);
    void calculate(bool tells_unreadable);
    void open_details(const Calculation& calculation);
    void tell_unreadable(const Calculation& calculation);
    void generate_internal_invoice_action(const records::StoredInvoice& invoice);
    void refuse_outdated();
    double percent() const;
    QString purpose() const;

    ui::PeriodModel period_;
    ui::ChoiceModel technician_;
    QString salary_text_;
    std::optional<double> chosen_percent_;
    std::optional<Calculation> calculation_;
    ui::DocumentOpener& sheets_;

    /// The context of the read under way. Replacing it drops that read's result.
    std::unique_ptr<QObject> reading_;
};

} // namespace spending
