/*
 * Runs the catalogue editor: the first tab is the laboratory's profile, and each further one a
 * clinic's price list. `content_` says what is on show and decides what a save collects. Changes
 * that affect the list of clinics reload the tabs first and then call the outer save callback,
 * which still runs if the editor has been closed. Background callbacks therefore hold the manager
 * through a QPointer and check it before use.
 */
#include "catalogue/database_manager.h"

#include "database/clinic_names.h"
#include "database/price_lists.h"
#include "database/profile.h"
#include "platform/console.h"
#include "platform/error.h"

namespace catalogue {

// refresh_after_change() copies `on_save_callback_`, so that member has to be initialised before
// `clinic_`. An added clinic gets the plain callback instead, because open_added_clinic() updates
// the tabs itself.
DatabaseManager::DatabaseManager(ui::Page& page, const ui::SaveCallback& on_save_callback)
    : ViewModel(page)
    , on_save_callback_(on_save_callback)
    // Not from the texts, which take any other language for Ukrainian.
    , loading_text_(database::get_my_info().language_code == "uk" ? "Завантаження бази..." : "Loading DB...")
    , profile_(page, on_save_callback)
    , clinic_(page, on_save_callback, refresh_after_change())
    , workbook_(page.kept<WorkbookModel>())
    , saving_(page, "❌ ПОМИЛКА ЗБЕРЕЖЕННЯ: ")
{
    workbook_.set_on_save_callback(refresh_after_change());
    // The option keys are tab indexes written as text, as set_clinic_tabs() makes them.
    connect(&clinic_dropdown_, &ui::ChoiceModel::picked, this,
            [this](const QString& key) { change_tab(key.toInt()); });
    connect(&clinic_, &ClinicModel::added, this, &DatabaseManager::open_added_clinic);
    load_data_and_prepare_tabs();
}

void DatabaseManager::save_current()
{
    // While the tabs load there is nothing settled to collect, so the request is dropped.
    if (content_ == Content::Loading)
        return;

    // Leaving and confirming are passed as the callback's continuation, so it is up to the
    // callback when they run. The page is captured apart from the manager, because the
    // confirmation is shown even when the manager is gone.
    const auto on_saved = [self = QPointer(this), &page = page_,
                           callback = on_save_callback_](const QString& confirmation) {
        // The confirmation takes the place of the invoice page's own.
        callback([self, &page, confirmation] {
            // Whoever has left meanwhile stays where they went.
            if (self)
                self->go_back();
            page.show_snack(confirmation);
        });
    };
    saving_.run([this] { return collect(); }, on_saved);
}

void DatabaseManager::go_back()
{
    page_.go(ui::routes::kInvoice);
}

void DatabaseManager::load_data_and_prepare_tabs(const std::function<void()>& then)
{
    // Emptied at once, so that no index resolves to a table of the old list while the new one is
    // being read.
    tab_names_.clear();
    show(Content::Loading, loading_text_);

    page_.in_background(
        &page_, [] { return std::pair(database::get_profile_texts(), database::get_clinic_tables()); },
        [self = QPointer(this), then](const auto& directory) {
            if (self) {
                const auto& [profile, tables] = directory;
                self->profile_.set_values(profile);
                self->set_clinic_tabs(tables);
                // The first option is the profile, which matches the content shown next.
                self->clinic_dropdown_.choose_first();
                self->show(Content::Profile);
            }
            // Outside the check on the manager, because `then` carries the outer save callback,
            // and that must run for a stored change even after the editor is closed.
            if (then)
                then();
        },
        [self = QPointer(this), &page = page_](const ui::Failure& failure) {
            page.show_db_error(failure);
            if (self)
                self->show(Content::Error, self->t("db_error"));
        });
}

ui::SaveCallback DatabaseManager::refresh_after_change()
{
    return [self = QPointer(this), callback = on_save_callback_](const std::function<void()>& then) {
        // Keeps its own copies of both functions, as it may run long after this call, once the
        // background reading has ended.
        const auto follow = [callback, then] { callback(then); };
        if (self)
            self->load_data_and_prepare_tabs(follow);
        else
            follow();
    };
}

void DatabaseManager::set_clinic_tabs(const QStringList& tables)
{
    // Position 0 is the profile and clinics start at 1; change_tab() and open_added_clinic() rely
    // on this order.
    tab_names_ = QStringList{database::kProfileTable} + tables;
    QList<ui::Option> options{{"0", "⚙️ " + t("lab_info_title")}};
    // The size before appending is the next index: the profile already takes "0", so the first
    // clinic gets "1".
    for (const QString& table : tables)
        options.append({QString::number(options.size()), "🏢 " + database::clinic_name_of(table)});
    clinic_dropdown_.set_options(options);
}

void DatabaseManager::open_added_clinic(const QString& table_name)
{
    if (!has_tabs())
        return load_data_and_prepare_tabs();
    // A clinic that was there before keeps its tab. Otherwise the profile's entry is cut off,
    // since set_clinic_tabs() puts it in front again, and the new table goes last.
    if (!tab_names_.contains(table_name))
        set_clinic_tabs(tab_names_.sliced(1) << table_name);

    const qsizetype index = tab_names_.indexOf(table_name);
    clinic_dropdown_.set_value(QString::number(index));
    change_tab(index);
}

void DatabaseManager::change_tab(qsizetype index)
{
    // value() gives an empty name for an index out of range, where at() would assert.
    const QString table_name = tab_names_.value(index);
    platform::print_line("Перемикання на вкладку №" + QString::number(index) + ": " + table_name);
    try {
        // Either tab is read afresh from the database, so edits that were not saved are not there
        // on coming back to it.
        if (index == 0)
            profile_.set_values(database::get_profile_texts());
        else
            clinic_.set_price_list(database::get_price_list(table_name));
        // Switched only after the reading has succeeded; a failure shows the error in place of the
        // tab.
        show(index == 0 ? Content::Profile : Content::Clinic);
    } catch (const std::exception& error) {
        platform::print_line("Помилка при зміні вкладки: " + platform::error_text(error));
        show(Content::Error, "Помилка завантаження: " + platform::error_text(error));
    }
}

void DatabaseManager::show(Content content, const QString& message)
{
    // Both are set before the signal, so that bindings never pair the new content with the old
    // message.
    content_ = content;
    message_ = message;
    emit changed();
}

ui::SaveModel::Write DatabaseManager::collect() const
{
    // Without loaded data there is nothing to store, so the save fails with the message already on
    // show.
    if (content_ == Content::Error)
        throw platform::Error(message_);
    return content_ == Content::Profile ? profile_.collect() : clinic_.collect();
}

} // namespace catalogue
