/*
 * Fills the three settings choices from the preferences in force and applies what the user picks.
 * Saving closes the dialog, puts the new preferences in force, emits `applied()` and then stores
 * them in the background. A failed store is reported, but the preferences stay in force for the
 * page.
 */
#include "app/invoice/settings_dialog_model.h"

#include "database/profile.h"
#include "platform/console.h"

namespace app {
namespace {

void store_preferences(ui::Page& page, const records::Preferences& preferences)
{
    // The work is tied to the page and not to the dialog, which has been closed by then. The
    // preferences are captured by value, so neither callback needs the dialog.
    page.in_background(
        &page, [preferences] { database::save_preferences(preferences); },
        [&page, preferences] {
            platform::print_line("Successfully saved to DB: "
                                 + records::tooth_system_code(preferences.tooth_system) + ", "
                                 + i18n::language_code(preferences.language));
            page.show_success(page.t("settings_saved"));
        },
        [&page](const ui::Failure& failure) { page.show_save_error("DATABASE SAVE ERROR: ", failure); });
}

} // namespace

SettingsDialogModel::SettingsDialogModel(ui::Page& page)
    : DialogModel(page, "settings_dlg", "Labrevo/App/SettingsDialog")
{
    const records::Preferences& preferences = page_.preferences();
    currency_.set_keys({"$", "₴", "€", "£"});
    currency_.set_value(preferences.currency);
    // The keys are language codes and the labels are what the user reads; `save_settings()` turns
    // the key back into a language.
    language_.set_options({{"uk", "Українська"}, {"en", "English"}});
    language_.set_value(i18n::language_code(preferences.language));
    tooth_system_.set_options({{"US", "Universal (1-32)"}, {"ISO", "ISO/FDI (18-48)"}});
    tooth_system_.set_value(records::tooth_system_code(preferences.tooth_system));
}

void SettingsDialogModel::save_settings()
{
    close();
    page_.set_preferences({
        .currency = currency_.key(),
        .language = i18n::language_from_code(language_.key()),
        .tooth_system = records::tooth_system_from_code(tooth_system_.key()),
    });
    // Emitted after the new preferences are set, so that a listener which rewords its texts reads
    // the new values.
    emit applied();
    store_preferences(page_, page_.preferences());
}

} // namespace app
