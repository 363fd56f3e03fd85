#pragma once

#include "database/clinics.h"
#include "ui/choice_model.h"
#include "ui/view_model.h"

namespace app {

/// Whom the invoice is for: the clinic, with its prices and its address, and the doctor.
class ClinicModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(ui::ChoiceModel* clinics READ clinics CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* doctors READ doctors CONSTANT)
    Q_PROPERTY(QString address_text READ address_text NOTIFY loaded)
    Q_PROPERTY(QString date_text READ date_text NOTIFY loaded)

public:
    explicit ClinicModel(ui::Page& page);

    ui::ChoiceModel* clinics() { return &clinics_; }
    ui::ChoiceModel* doctors() { return &doctors_; }
    QString address_text() const;
    QString date_text() const;

    const QList<database::PriceEntry>& prices() const { return data_.prices; }
    records::ClinicInfo clinic_info() const { return {selected_clinic_, data_.address}; }
    QString doctor() const;

    /// Empty when the doctor has none.
    QString doctor_email() const;

    /// Reads the list of clinics anew, and loads the first; with none left, keeps what the last one offered.
    void reload_directory();

    /// Reads the chosen clinic again, for the preferences in force. The doctor stays.
    void refresh();

    /// Chooses the clinic and the doctor of a stored invoice. One that the directory no longer has is offered
    /// as the invoice remembers it, until `forget_stored` or a change of clinic.
    void show_stored(const records::StoredInvoice& invoice);
    void forget_stored();

signals:
    void loaded();

    /// The user chose another clinic.
    void switched();

private:
    struct StoredAddressee {
        QString address;
        QString doctor;
        QString doctor_email;
    };

    void on_clinic_select(const QString& name);
    void update_ui_data(const QString& clinic_name);
    void read_clinic();
    void list_clinics();
    bool is_listed() const { return all_clinics_.contains(selected_clinic_); }

    QStringList all_clinics_;
    QString selected_clinic_;
    database::ClinicData data_;
    std::optional<StoredAddressee> stored_;
    ui::ChoiceModel clinics_;
    ui::ChoiceModel doctors_;
};

} // namespace app
