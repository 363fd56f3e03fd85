#pragma once

#include "database/profile.h"
#include "ui/save_model.h"

namespace catalogue {

/// The tab of the laboratory's profile. Each field is edited in a dialog, which stores it at once.
class ProfileModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor")
    Q_PROPERTY(QStringList shown READ shown NOTIFY changed)

public:
    /// The rows of the tab, `Technicians` the last. Each names its column in a table beside the code, not
    /// by its place among the columns.
    enum Field {
        Name,
        Address,
        Phone,
        Email,
        Password,
        Payment,
        SmtpServer,
        SmtpPort,
        SmtpUseSsl,
        Technicians
    };
    Q_ENUM(Field)

    ProfileModel(ui::Page& page, ui::SaveCallback on_save_callback);

    void set_values(database::ProfileTexts stored);

    /// What each row shows, by `Field`.
    QStringList shown() const;

    /// The write that stores the profile as it is shown.
    ui::SaveModel::Write collect() const;

    Q_INVOKABLE void open_edit_dialog(catalogue::ProfileModel::Field field, const QString& label);

signals:
    void changed();

private:
    void ask_for(Field field, const QString& label, const QString& text);

    ui::SaveCallback on_save_callback_;
    database::ProfileTexts info_values_; ///< As stored: the password is opened for its dialog only.
    bool opening_password_ = false;
};

} // namespace catalogue
