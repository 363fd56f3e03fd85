/*
 * Declares the dialog that turns a shade record into four choices and back. The choices belong to
 * the dialog and can be changed freely, as nothing leaves it until `save_shade_data()` emits
 * `saved()`.
 */
#pragma once

#include "ui/choice_model.h"
#include "ui/dialog_model.h"

namespace app {

/// Edits a shade record.
class ShadeDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shade box")
    Q_PROPERTY(ui::ChoiceModel* cervical READ cervical CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* body READ body CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* incisal READ incisal CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* transparency READ transparency CONSTANT)

public:
    ShadeDialogModel(ui::Page& page, const QString& record);

    ui::ChoiceModel* cervical() { return &cervical_; }
    ui::ChoiceModel* body() { return &body_; }
    ui::ChoiceModel* incisal() { return &incisal_; }
    ui::ChoiceModel* transparency() { return &transparency_; }

    Q_INVOKABLE void save_shade_data();

signals:
    // Carries the complete new record, so the receiver replaces its old one and has nothing to
    // merge.
    void saved(const QString& record);

private:
    ui::ChoiceModel cervical_;
    ui::ChoiceModel body_;
    ui::ChoiceModel incisal_;
    ui::ChoiceModel transparency_;
};

} // namespace app
