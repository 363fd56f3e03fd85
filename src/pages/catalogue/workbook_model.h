#pragma once

#include "records/outcome.h"
#include "ui/save_model.h"

namespace catalogue {

/// The import from the workbook and the export to it, one run at a time. A run goes on when the user leaves
/// the editor, so this belongs to the window, and the next editor finds it still running.
class WorkbookModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor")
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    explicit WorkbookModel(ui::Page& page);

    /// Follows an import, before its result is shown. The latest editor sets it.
    void set_on_save_callback(ui::SaveCallback callback) { on_save_callback_ = std::move(callback); }

    bool running() const { return running_; }

    Q_INVOKABLE void run_import_click();
    Q_INVOKABLE void run_export_click();

signals:
    void changed();

private:
    struct Run;

    void execute_import();
    void execute_export();
    void execute(const Run& run);
    void show_result(const Run& run, const QString& message);
    void show_failure(const Run& run, const QString& message);
    void set_running(bool running);

    ui::SaveCallback on_save_callback_ = ui::reload_nothing;
    bool running_ = false;
};

} // namespace catalogue
