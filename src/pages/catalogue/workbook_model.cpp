#include "catalogue/workbook_model.h"

#include "config/config.h"
#include "importer/importer.h"
#include "platform/console.h"

#include <QFileInfo>

namespace catalogue {

/// What tells an import from an export.
struct WorkbookModel::Run {
    std::function<records::Outcome()> work;
    ui::SaveCallback on_success = ui::reload_nothing;
    QString progress;
    std::chrono::seconds progress_duration{};
    QString done_title;
    QString done_text;
    QString done_hint;
    int result_height = 0;
    QString failed_title;
    QString console_prefix;
};

WorkbookModel::WorkbookModel(ui::Page& page)
    : ViewModel(page)
{
}

void WorkbookModel::run_import_click()
{
    page_.show_notice({
        .tag = "confirm_dialog",
        .icon = "warning",
        .icon_color = "orange700",
        .title = t("import_warning_title"),
        .paragraphs = {{t("import_warning_msg")}},
        .width = 450,
        .cancel_text = t("cancel"),
        .accept_text = t("yes_import"),
        .accept_fill = "red600",
        .on_accept = [this] { execute_import(); },
    });
}

void WorkbookModel::run_export_click()
{
    const QString file = QFileInfo(config::paths().EXCEL_FILE_PATH).fileName();
    page_.show_notice({
        .tag = "confirm_dialog",
        .icon = "save_alt",
        .icon_color = "blue700",
        .title = t("export_confirm_title"),
        .paragraphs = {{t("export_confirm_msg", {{"file", file}})}},
        .width = 450,
        .cancel_text = t("cancel"),
        .accept_text = t("overwrite_excel"),
        .accept_fill = "blue600",
        .on_accept = [this] { execute_export(); },
    });
}

void WorkbookModel::execute_import()
{
    execute({
        .work = importer::migrate_all_sheets,
        // The editor open at the end, which need not be the one that began.
        .on_success = [this](const std::function<void()>& then) { on_save_callback_(then); },
        .progress = t("import_progress_msg"),
        .progress_duration = std::chrono::seconds(3),
        .done_title = t("import_done_title"),
        .done_text = t("import_done_msg"),
        .result_height = 300,
        .failed_title = t("import_failed_title"),
        .console_prefix = "Import Task Error: ",
    });
}

void WorkbookModel::execute_export()
{
    execute({
        .work = importer::export_to_excel,
        .progress = t("export_progress_msg"),
        .done_title = t("export_done_title"),
        .done_text = t("export_done_msg"),
        .done_hint = t("export_formatting_hint"),
        .result_height = 220,
        .failed_title = t("export_failed_title"),
        .console_prefix = "Export Task Error: ",
    });
}

void WorkbookModel::execute(const Run& run)
{
    const auto finished = [this, run](const records::Outcome& outcome) {
        set_running(false);
        if (!outcome.success)
            return show_failure(run, outcome.message);
        run.on_success([this, run, message = outcome.message] { show_result(run, message); });
    };
    const auto failed = [this, prefix = run.console_prefix](const ui::Failure& failure) {
        set_running(false);
        platform::print_line(prefix + failure.text);
        page_.show_snack("Critical error: " + failure.text);
    };

    set_running(true);
    page_.show_snack(run.progress, {}, run.progress_duration);
    page_.in_background(this, run.work, finished, failed);
}

void WorkbookModel::show_result(const Run& run, const QString& message)
{
    QList<ui::Notice::Paragraph> paragraphs{
        {run.done_text},
        {.text = message, .size = 13, .color = "blue_grey700", .rule_above = true, .monospace = true},
    };
    if (!run.done_hint.isEmpty())
        paragraphs.append({.text = run.done_hint, .size = 12, .color = "blue_grey400", .italic = true});

    page_.show_notice({
        .tag = "results_dialog",
        .icon = "check_circle",
        .icon_color = "green700",
        .title = run.done_title,
        .title_bold = true,
        .paragraphs = paragraphs,
        .width = 450,
        .height = run.result_height,
        .shows_scroll_bar = true,
        .accept_text = t("done"),
        .accept_fill = "blue900",
    });
}

void WorkbookModel::show_failure(const Run& run, const QString& message)
{
    page_.show_notice({
        .tag = "error_dialog",
        .icon = "error",
        .icon_color = "red600",
        .title = run.failed_title,
        .paragraphs = {{.text = t("error_details") + ":\n" + message, .color = "red700"}},
        .width = 450,
        .accept_text = t("close"),
    });
}

void WorkbookModel::set_running(bool running)
{
    running_ = running;
    emit changed();
}

} // namespace catalogue
