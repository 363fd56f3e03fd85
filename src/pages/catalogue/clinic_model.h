#pragma once

#include "ui/grid_model.h"
#include "ui/save_model.h"

namespace catalogue {

/// The tab of one clinic's price list, and the adding, renaming and deleting of clinics.
class ClinicModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(ui::GridModel* grid READ grid CONSTANT)

public:
    /// `on_save_callback` follows an added clinic, and `refresh_after_change` a renamed or deleted one.
    ClinicModel(ui::Page& page, ui::SaveCallback on_save_callback, ui::SaveCallback refresh_after_change);

    void set_price_list(const records::Table& price_list);

    QString title() const;
    ui::GridModel* grid() { return &grid_; }

    /// The write that stores the grid in the table it was loaded from. Throws for a price that is no number.
    ui::SaveModel::Write collect() const;

    Q_INVOKABLE void add_clinic_click();
    Q_INVOKABLE void rename_clinic_click();
    Q_INVOKABLE void delete_clinic_click();

signals:
    void changed();

    /// The table may have existed already.
    void added(const QString& table_name);

private:
    void confirm_delete(const QString& table);

    ui::SaveCallback on_save_callback_;
    ui::SaveCallback refresh_after_change_;
    QString table_name_;
    QStringList columns_;
    ui::GridModel grid_;
};

} // namespace catalogue
