#pragma once

#include "ui/choice_model.h"
#include "ui/dialog_model.h"

namespace app {

/// Chooses the currency, the language and the tooth numbering.
class SettingsDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the invoice page")
    Q_PROPERTY(ui::ChoiceModel* currency READ currency CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* language READ language CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* tooth_system READ tooth_system CONSTANT)

public:
    explicit SettingsDialogModel(ui::Page& page);

    ui::ChoiceModel* currency() { return &currency_; }
    ui::ChoiceModel* language() { return &language_; }
    ui::ChoiceModel* tooth_system() { return &tooth_system_; }

    /// Puts the choices in force at once, whether or not they can then be stored.
    Q_INVOKABLE void save_settings();

signals:
    void applied();

private:
    ui::ChoiceModel currency_;
    ui::ChoiceModel language_;
    ui::ChoiceModel tooth_system_;
};

} // namespace app
