#pragma once

#include "app/invoice/submission.h"
#include "ui/view_model.h"

namespace app {

class FormModel;

/// The three save buttons. Each checks the invoice and stores it; two go on to open or to mail it. The form
/// is cleared only when all of that has succeeded.
class SavingModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the invoice page")
    Q_PROPERTY(Action running READ running NOTIFY running_changed)

public:
    enum Action { None, SaveOnly, SaveAndOpen, SaveAndSend };
    Q_ENUM(Action)

    SavingModel(ui::Page& page, FormModel& form);

    Action running() const { return running_; }

    Q_INVOKABLE void handle_just_save() { start(SaveOnly); }
    Q_INVOKABLE void handle_save_invoice() { start(SaveAndOpen); }
    Q_INVOKABLE void handle_send_via_email() { start(SaveAndSend); }

signals:
    void running_changed();

private:
    void start(Action action);
    Submission take_submission(Action action) const;
    std::optional<ui::Notice> objection(Action action) const;

    void on_stored(const records::InvoiceIdentity& stored);
    void open_pdf(const records::Document& pdf);
    void on_delivered(const courier::Delivery& delivery, const QString& invoice_num);

    /// Runs one step in the background; its failure ends the action.
    template <typename Work, typename Done>
    void run_step(Work work, Done done);

    void succeed();
    void fail_to_store(const ui::Failure& failure);
    void fail(const ui::Failure& failure);
    void set_running(Action action);

    FormModel& form_;
    Action running_ = None;
    Submission submission_;
};

} // namespace app
