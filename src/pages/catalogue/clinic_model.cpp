/*
 * Holds one clinic's price list for editing and runs the dialogs that add, rename and delete
 * clinics. set_price_list() fills the grid and remembers which table it came from; collect(),
 * renaming and deleting all work on that table. The dialogs' callbacks carry copies of what they
 * need, because the user may switch tabs or leave before they run. A new clinic is announced
 * through added(), whereas renaming and deleting go through the refresh callback.
 */
#include "catalogue/clinic_model.h"

#include "catalogue/prompt_model.h"
#include "database/clinic_columns.h"
#include "database/clinic_names.h"
#include "database/price_lists.h"
#include "platform/console.h"
#include "platform/error.h"

namespace catalogue {
namespace {

/// "_" is shown as a blank, so it makes no name either.
bool names_something(const QString& typed)
{
    return !database::clinic_name_of(typed).trimmed().isEmpty();
}

/// Throws for a name that belongs to the program or to SQLite.
QString table_for_new_name(const QString& typed, i18n::Language language)
{
    // The check is made on the table name, since that is what gets created, but the message quotes
    // the name as typed.
    const QString name = typed.trimmed();
    const QString table = database::table_name_of(name);
    if (database::is_reserved_name(table))
        throw platform::Error('\'' + name + "'. " + i18n::get_t("import_reserved_name", language));
    return table;
}

} // namespace

ClinicModel::ClinicModel(ui::Page& page, ui::SaveCallback on_save_callback,
                         ui::SaveCallback refresh_after_change)
    : ViewModel(page)
    , on_save_callback_(std::move(on_save_callback))
    , refresh_after_change_(std::move(refresh_after_change))
    , grid_(page, database::clinic_column::kAll.size())
{
}

void ClinicModel::set_price_list(const records::Table& price_list)
{
    // Name, columns and rows have to change together: collect() writes the grid's rows back under
    // this name and these columns.
    table_name_ = price_list.name;
    columns_ = price_list.columns;
    grid_.load(price_list.rows);
    emit changed();
}

QString ClinicModel::title() const
{
    return t("clinic_label") + ": " + database::clinic_name_of(table_name_);
}

ui::SaveModel::Write ClinicModel::collect() const
{
    // The rows are gathered here and now, so a price that cannot be read throws before any write
    // begins. The returned function holds copies and no pointer to the model, so later edits or a
    // tab change do not alter what it stores.
    return [table = table_name_, columns = columns_, rows = grid_.rows_to_save(ui::GridModel::Keep::Filled)] {
        database::save_price_list(table, columns, rows);
    };
}

void ClinicModel::add_clinic_click()
{
    const auto store = [language = page_.preferences().language](const QString& typed) {
        return database::add_clinic(table_for_new_name(typed, language));
    };
    // The clinic is stored by now, so the callback runs even if the editor is gone; only the
    // signal that opens the new tab needs the model alive.
    const auto on_stored = [self = QPointer(this), callback = on_save_callback_](const QString& table) {
        if (self)
            emit self->added(table);
        callback({});
    };
    show_prompt(page_, {
                           .tag = "confirm_dlg",
                           .source = "Labrevo/Catalogue/AddClinicDialog",
                           .label = t("clinic_name_label"),
                           .accepts = names_something,
                           .store = store,
                           .on_stored = on_stored,
                           .error_prefix = t("error_prefix"),
                           .console_prefix = "Add Error: ",
                       });
}

void ClinicModel::rename_clinic_click()
{
    // The old name is copied when the dialog opens, so the rename applies to the clinic whose name
    // the dialog was filled with.
    const auto store = [old_name = table_name_,
                        language = page_.preferences().language](const QString& typed) {
        const QString new_table_name = table_for_new_name(typed, language);
        database::rename_clinic(old_name, new_table_name);
        // Handed on to `on_stored`, which ignores it.
        return new_table_name;
    };
    show_prompt(page_, {
                           .tag = "rename_dlg",
                           .source = "Labrevo/Catalogue/RenameClinicDialog",
                           .label = t("new_name_label"),
                           .text = database::clinic_name_of(table_name_),
                           .accepts = names_something,
                           .store = store,
                           .on_stored = [refresh = refresh_after_change_](const QString&) { refresh({}); },
                           .error_prefix = t("error_prefix"),
                           .console_prefix = "Rename Error: ",
                       });
}

void ClinicModel::delete_clinic_click()
{
    const QString question =
        t("confirm_delete_msg") + " '" + database::clinic_name_of(table_name_) + "'? " + t("undone_warning");
    // The table is captured along with the question, so that the clinic deleted is the one named
    // in it, whichever tab is current on acceptance.
    page_.show_notice({
        .tag = "delete_dlg",
        .title = t("confirm_delete_title"),
        .paragraphs = {{.text = question, .color = "red700"}},
        .cancel_text = t("cancel"),
        .accept_text = t("delete_btn"),
        .accept_fill = "red700",
        .on_accept = [this, table = table_name_] { confirm_delete(table); },
    });
}

void ClinicModel::confirm_delete(const QString& table)
{
    // None of these three functions captures the model, so the deletion and the refresh after it
    // do not depend on the editor still being open.
    page_.in_background(
        &page_, [table] { database::delete_clinic(table); },
        [refresh = refresh_after_change_] { refresh({}); },
        [&page = page_](const ui::Failure& failure) {
            platform::print_line("Delete Error: " + failure.text);
            page.show_error(page.t("error_prefix") + ' ' + failure.text);
        });
}

} // namespace catalogue
