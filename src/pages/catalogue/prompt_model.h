#pragma once

#include "ui/dialog_model.h"

namespace catalogue {

/// A dialog that asks for one text and stores it.
struct Prompt {
    QString tag;
    QString source; ///< A `PromptDialog`.
    QString label;
    QString text;
    bool is_password = false;
    std::function<bool(const QString&)> accepts = [](const QString&) { return true; };

    /// Runs on a worker thread, and gives `on_stored` its argument.
    std::function<QString(const QString& text)> store;

    /// Called even when the dialog or the whole editor is gone by then.
    std::function<void(const QString&)> on_stored;

    QString error_prefix;
    QString console_prefix;
};

/// Shows a `Prompt`. It closes once the text is stored; after a failure it stays, and tells the cause.
class PromptModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view-model")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool is_password READ is_password CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    PromptModel(ui::Page& page, Prompt prompt);

    QString label() const { return prompt_.label; }
    QString text() const { return prompt_.text; }
    bool is_password() const { return prompt_.is_password; }
    bool busy() const { return busy_; }
    QString error() const { return error_; }

    Q_INVOKABLE void confirm(const QString& text);

signals:
    void changed();

private:
    void set_state(bool busy, const QString& error);

    Prompt prompt_;
    bool busy_ = false;
    QString error_;
};

void show_prompt(ui::Page& page, Prompt prompt);

} // namespace catalogue
