#pragma once

#include "catalogue/clinic_model.h"
#include "catalogue/profile_model.h"
#include "catalogue/workbook_model.h"
#include "ui/choice_model.h"

namespace catalogue {

/// The editor's tabs, of which the first is the profile and each further one a clinic, and the saving of the
/// open one. A tab is read when it is chosen.
class DatabaseManager : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by get_db_view")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool has_tabs READ has_tabs NOTIFY changed)
    Q_PROPERTY(ui::ChoiceModel* clinic_dropdown READ clinic_dropdown CONSTANT)
    Q_PROPERTY(catalogue::ProfileModel* profile READ profile CONSTANT)
    Q_PROPERTY(catalogue::ClinicModel* clinic READ clinic CONSTANT)
    Q_PROPERTY(catalogue::WorkbookModel* workbook READ workbook CONSTANT)
    Q_PROPERTY(ui::SaveModel* saving READ saving CONSTANT)

public:
    enum class Content { Loading, Profile, Clinic, Error };
    Q_ENUM(Content)

    DatabaseManager(ui::Page& page, const ui::SaveCallback& on_save_callback);

    Content content() const { return content_; }

    /// Stands in for a tab while loading, or after an error.
    QString message() const { return message_; }
    bool has_tabs() const { return !tab_names_.isEmpty(); }

    ui::ChoiceModel* clinic_dropdown() { return &clinic_dropdown_; }
    ProfileModel* profile() { return &profile_; }
    ClinicModel* clinic() { return &clinic_; }
    WorkbookModel* workbook() { return &workbook_; }
    ui::SaveModel* saving() { return &saving_; }

    Q_INVOKABLE void save_current();
    Q_INVOKABLE void go_back();

signals:
    void changed();

private:
    /// Reads the tabs anew, and opens the first. `then` follows, also when this editor is gone by then.
    void load_data_and_prepare_tabs(const std::function<void()>& then = {});

    /// After a change to the tables: the tabs are read anew while this editor is open, and then the
    /// invoice page follows.
    ui::SaveCallback refresh_after_change();

    void set_clinic_tabs(const QStringList& tables);
    void open_added_clinic(const QString& table_name);
    void change_tab(qsizetype index);
    void show(Content content, const QString& message = {});
    ui::SaveModel::Write collect() const;

    ui::SaveCallback on_save_callback_;
    QString loading_text_;
    Content content_ = Content::Loading;
    QString message_;
    QStringList tab_names_; ///< The table behind each tab; the drop-down's keys are positions in it.
    ui::ChoiceModel clinic_dropdown_;
    ProfileModel profile_;
    ClinicModel clinic_;
    WorkbookModel& workbook_;
    ui::SaveModel saving_;
};

} // namespace catalogue
