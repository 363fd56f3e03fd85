/*
 * Holds the chosen clinic by name, loads its data, and fills the clinic and doctor lists from it.
 * Choosing a clinic goes through `update_ui_data`, which also picks the first doctor, while
 * `refresh` alone reads the data again and keeps the doctor. As long as `stored_` is set,
 * `read_clinic` supplies from the stored invoice what the directory lacks, so moving to another
 * clinic clears it first.
 */
#include "app/invoice/clinic_model.h"

#include "config/config.h"
#include "database/clinic_names.h"
#include "records/dates.h"

namespace app {

ClinicModel::ClinicModel(ui::Page& page)
    : ViewModel(page)
    , all_clinics_(database::get_all_clinics())
{
    connect(&clinics_, &ui::ChoiceModel::picked, this, &ClinicModel::on_clinic_select);
    if (all_clinics_.isEmpty())
        list_clinics();
    else
        update_ui_data(all_clinics_.first());
}

QString ClinicModel::address_text() const
{
    return t("address") + ": " + data_.address;
}

QString ClinicModel::date_text() const
{
    return records::format_date_for_display(config::now().date(), page_.preferences());
}

QString ClinicModel::doctor() const
{
    const QString name = doctors_.key();
    return name.isEmpty() ? records::kNotNamed : name;
}

QString ClinicModel::doctor_email() const
{
    // What spreadsheets leave in a cell that holds no address.
    static const QStringList placeholders{"nan", "none", "email", "doctor_email", "doctor email"};

    // Trimmed and compared without regard to case, so a cell with " NaN " counts as no address.
    const QString email = data_.emails.value(doctor()).trimmed();
    return placeholders.contains(email, Qt::CaseInsensitive) ? QString() : email;
}

void ClinicModel::reload_directory()
{
    stored_.reset();
    all_clinics_ = database::get_all_clinics();
    if (!all_clinics_.isEmpty())
        return update_ui_data(all_clinics_.first());

    // The last clinic is gone: it is no longer chosen, but its works, doctors and address stay on offer.
    selected_clinic_.clear();
    list_clinics();
}

void ClinicModel::refresh()
{
    // The data is read before the lists are filled from it, and `loaded` comes last, so its
    // listeners find the new prices and address.
    read_clinic();
    list_clinics();
    doctors_.set_keys(data_.doctors.isEmpty() ? QStringList{records::kNotNamed} : data_.doctors);
    doctors_.set_value(doctor());
    emit loaded();
}

void ClinicModel::show_stored(const records::StoredInvoice& invoice)
{
    // The clinic is loaded twice. This first time, without `stored_`, gives the directory's own
    // doctors to match against; the `refresh` at the end adds what is missing.
    stored_.reset();
    update_ui_data(database::clinic_name_of(invoice.clinic));

    // An invoice is stored with the blanks in its doctor's name collapsed.
    const auto listed = std::ranges::find_if(
        data_.doctors, [&invoice](const QString& name) { return name.simplified() == invoice.doctor; });
    // A listed "Dr.  Smith" with two blanks matches a stored "Dr. Smith" and is chosen as listed,
    // which is the spelling its email is looked up by.
    doctors_.set_value(listed == data_.doctors.end() ? invoice.doctor : *listed);

    // Takes the name as chosen, not as stored, so that `read_clinic` finds a listed doctor and
    // does not add a second spelling.
    stored_ = {invoice.address, doctor(), invoice.doctor_email};
    refresh();
}

void ClinicModel::forget_stored()
{
    if (!std::exchange(stored_, std::nullopt))
        return;
    // An unlisted clinic goes along with its invoice. `value(0)` is an empty name when the
    // directory is empty.
    if (!is_listed())
        return update_ui_data(all_clinics_.value(0));

    // A listed clinic stays chosen. Reading it without `stored_` drops a doctor who came from the
    // invoice, and the first one then takes that place.
    refresh();
    if (!doctors_.offers(doctor()))
        doctors_.choose_first();
}

void ClinicModel::on_clinic_select(const QString& name)
{
    // Picking the same clinic again must not emit `switched`, on which the form drops its items.
    if (name == selected_clinic_)
        return;
    stored_.reset();
    update_ui_data(name);
    emit switched();
}

void ClinicModel::update_ui_data(const QString& clinic_name)
{
    selected_clinic_ = clinic_name;
    refresh();
    doctors_.choose_first();
}

void ClinicModel::read_clinic()
{
    if (is_listed())
        data_ = database::get_clinic_full_data(selected_clinic_, page_.preferences().currency);
    else
        data_ = {.address = stored_ ? stored_->address : t("no_clinic_selected")};

    // For a doctor whom the clinic lists, the directory's email wins over the stored one.
    if (stored_ && !data_.doctors.contains(stored_->doctor)) {
        data_.doctors << stored_->doctor;
        data_.emails[stored_->doctor] = stored_->doctor_email;
    }
}

void ClinicModel::list_clinics()
{
    QStringList names = all_clinics_;
    if (!selected_clinic_.isEmpty() && !is_listed())
        names << selected_clinic_;

    // The entry with the empty key is a message in place of a choice.
    if (names.isEmpty())
        clinics_.set_options({{"", t("no_clinics_found")}});
    else
        clinics_.set_keys(names);
    clinics_.set_value(selected_clinic_);
}

} // namespace app
