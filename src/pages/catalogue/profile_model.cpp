#include "catalogue/profile_model.h"

#include "catalogue/prompt_model.h"
#include "database/password.h"

#include <algorithm>
#include <array>

namespace catalogue {
namespace {

using database::ProfileField;
using Field = ProfileModel::Field;

/// The column behind each row of the tab.
struct Row {
    Field field;
    ProfileField column;
};

constexpr std::array kRows{
    Row{Field::Name, ProfileField::Name},
    Row{Field::Address, ProfileField::Address},
    Row{Field::Phone, ProfileField::Phone},
    Row{Field::Email, ProfileField::Email},
    Row{Field::Password, ProfileField::Password},
    Row{Field::Payment, ProfileField::Payment},
    Row{Field::SmtpServer, ProfileField::SmtpServer},
    Row{Field::SmtpPort, ProfileField::SmtpPort},
    Row{Field::SmtpUseSsl, ProfileField::SmtpUseSsl},
    Row{Field::Technicians, ProfileField::Technicians},
};

// `shown` is indexed by `Field`, so each row stands in its field's place.
static_assert([] {
    for (std::size_t place = 0; place < kRows.size(); ++place) {
        if (static_cast<std::size_t>(kRows.at(place).field) != place)
            return false;
    }
    return kRows.back().field == Field::Technicians;
}());

ProfileField column_of(Field field)
{
    return std::ranges::find(kRows, field, &Row::field)->column;
}

} // namespace

ProfileModel::ProfileModel(ui::Page& page, ui::SaveCallback on_save_callback)
    : ViewModel(page)
    , on_save_callback_(std::move(on_save_callback))
{
}

void ProfileModel::set_values(database::ProfileTexts stored)
{
    info_values_ = std::move(stored);
    emit changed();
}

QStringList ProfileModel::shown() const
{
    QStringList texts;
    for (const Row& row : kRows) {
        const ProfileField column = row.column;
        const QString text = info_values_[column];
        if (text.isEmpty())
            texts << t("not_specified");
        else
            texts << (column == ProfileField::Password ? "********" : text);
    }
    return texts;
}

ui::SaveModel::Write ProfileModel::collect() const
{
    // Without the password, which only its own dialog may change.
    database::ProfileTexts texts;
    for (const Row& row : kRows) {
        if (row.column != ProfileField::Password)
            texts[row.column] = info_values_[row.column];
    }
    return [texts] { database::save_profile_texts(texts); };
}

void ProfileModel::open_edit_dialog(Field field, const QString& label)
{
    const QString stored = info_values_.value(column_of(field));
    if (field != Password)
        return ask_for(field, label, stored);

    if (std::exchange(opening_password_, true))
        return;
    page_.in_background(
        this, [stored] { return database::open_password({stored}); },
        [this, label](const QString& password) {
            opening_password_ = false;
            ask_for(Password, label, password);
        });
}

void ProfileModel::ask_for(Field field, const QString& label, const QString& text)
{
    // This field alone: an import may change the others while the dialog is open.
    const auto store = [column = column_of(field)](const QString& typed) {
        database::save_profile_field(column, typed);
        return QString();
    };
    const auto on_stored = [self = QPointer(this), &page = page_, label,
                            callback = on_save_callback_](const QString&) {
        if (self)
            self->set_values(database::get_profile_texts());
        page.show_snack("✅ " + label + ' ' + page.t("saved_msg") + '!');
        callback({});
    };
    show_prompt(page_, {
                           .tag = "edit_dlg",
                           .source = "Labrevo/Catalogue/ProfileFieldDialog",
                           .label = label,
                           .text = text,
                           .is_password = field == Password,
                           .store = store,
                           .on_stored = on_stored,
                           .error_prefix = t("save_error_msg") + ':',
                           .console_prefix = "Помилка збереження бази: ",
                       });
}

} // namespace catalogue
