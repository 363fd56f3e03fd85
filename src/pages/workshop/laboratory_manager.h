#pragma once

#include "ui/choice_model.h"
#include "ui/grid_model.h"
#include "ui/save_model.h"

namespace workshop {

/// The profile's technicians, the grid of the chosen one's processes, and its saving.
class LaboratoryManager : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by get_workshop")
    Q_PROPERTY(bool has_grid READ has_grid NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(ui::ChoiceModel* tech_dropdown READ tech_dropdown CONSTANT)
    Q_PROPERTY(ui::GridModel* grid READ grid CONSTANT)
    Q_PROPERTY(ui::SaveModel* saving READ saving CONSTANT)

public:
    LaboratoryManager(ui::Page& page, ui::SaveCallback on_save_callback);

    bool has_grid() const { return tech_name_.has_value(); }

    /// Why there is no grid; empty while the first is being read.
    QString message() const { return message_; }

    ui::ChoiceModel* tech_dropdown() { return &tech_dropdown_; }
    ui::GridModel* grid() { return &grid_; }
    ui::SaveModel* saving() { return &saving_; }

    Q_INVOKABLE void save_current();
    Q_INVOKABLE void go_back();

signals:
    void changed();

private:
    void list_technicians(const QStringList& names);
    void change_tab(const QString& tech_name);
    void show_read_failure(const QString& tech_name, const ui::Failure& failure);
    void set_message(const QString& message);
    ui::SaveModel::Write collect() const;

    ui::SaveCallback on_save_callback_;
    std::optional<QString> tech_name_; ///< Whose rows the grid holds, whatever the drop-down shows meanwhile.
    QString message_;
    ui::ChoiceModel tech_dropdown_;
    ui::GridModel grid_;
    ui::SaveModel saving_;
};

} // namespace workshop
