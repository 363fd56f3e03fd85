#include "workshop/laboratory_manager.h"

#include "database/processes.h"
#include "database/profile.h"
#include "platform/error.h"

namespace workshop {
namespace {

constexpr int kProcessColumns = 2;

} // namespace

LaboratoryManager::LaboratoryManager(ui::Page& page, ui::SaveCallback on_save_callback)
    : ViewModel(page)
    , on_save_callback_(std::move(on_save_callback))
    , grid_(page, kProcessColumns)
    , saving_(page, "ПОМИЛКА ЗБЕРЕЖЕННЯ: ")
{
    connect(&tech_dropdown_, &ui::ChoiceModel::picked, this, &LaboratoryManager::change_tab);
    page_.in_background(
        this,
        [] {
            database::create_processes_table();
            return database::get_my_info().technician_names();
        },
        [this](const QStringList& names) { list_technicians(names); },
        [this](const ui::Failure& failure) { show_read_failure({}, failure); });
}

void LaboratoryManager::save_current()
{
    if (!has_grid() && message_.isEmpty())
        return;

    saving_.run([this] { return collect(); },
                [&page = page_, callback = on_save_callback_](const QString& confirmation) {
                    page.show_snack(confirmation);
                    if (callback)
                        callback({});
                });
}

void LaboratoryManager::go_back()
{
    page_.go(ui::routes::kInvoice);
}

void LaboratoryManager::list_technicians(const QStringList& names)
{
    QList<ui::Option> options;
    for (const QString& name : names)
        options.append({name, "👨\u200d🔧 " + name});
    if (names.isEmpty()) {
        options.append({"", t("no_technicians")});
        set_message(t("no_technicians"));
    }
    tech_dropdown_.set_options(options);
    tech_dropdown_.choose_first();
    change_tab(options.first().key);
}

void LaboratoryManager::change_tab(const QString& tech_name)
{
    if (tech_name.isEmpty())
        return;

    const auto show_rows = [this, tech_name](const QList<records::Table::Row>& rows) {
        // The user may have chosen someone else while these were read.
        if (tech_dropdown_.value() != tech_name)
            return;
        tech_name_ = tech_name;
        grid_.load(rows);
        set_message({});
    };
    page_.in_background(
        this, [tech_name] { return database::get_process_list(tech_name); }, show_rows,
        [this, tech_name](const ui::Failure& failure) { show_read_failure(tech_name, failure); });
}

void LaboratoryManager::show_read_failure(const QString& tech_name, const ui::Failure& failure)
{
    page_.show_db_error(failure);
    // A later choice stands: its own read decides.
    if (tech_dropdown_.value() == tech_name)
        tech_dropdown_.set_value(tech_name_);
    if (!has_grid())
        set_message(t("db_error"));
}

void LaboratoryManager::set_message(const QString& message)
{
    message_ = message;
    emit changed();
}

ui::SaveModel::Write LaboratoryManager::collect() const
{
    if (!tech_name_)
        throw platform::Error(message_);
    return [tech_name = *tech_name_, rows = grid_.rows_to_save(ui::GridModel::Keep::Named).values()] {
        database::save_process_list(tech_name, rows);
    };
}

} // namespace workshop
