#pragma once

#include "app/loader_model.h"
#include "herald/release_request.h"

#include <QStringList>

#include <chrono>

namespace app {

/// The steps from the empty window to the invoice page. Each starts the next once it has ended.
class StartUp : public QObject {
public:
    static void run(ui::Page& page, std::chrono::milliseconds pause);

private:
    StartUp(ui::Page& page, std::chrono::milliseconds pause);

    /// Once the empty window is on screen, or has had its time to get there.
    void begin();
    void show_loader();
    void prepare_history();
    void back_up();
    void pause();
    void offer_update();
    void show_invoice_page();

    /// Goes on with `next` also when `work` fails: a damaged history must not bar the way to the backups.
    void in_background(std::function<void()> work, std::function<void()> next);

    /// For the invoice page to show, below what came before, unless it has been said already.
    void report(const QString& message)
    {
        if (!messages_.contains(message))
            messages_ << message;
    }
    void report_failure(const QString& text) { report(page_.t("system_error") + ": " + text); }

    ui::Page& page_;
    std::chrono::milliseconds pause_;
    LoaderModel* loader_ = nullptr;
    QString language_code_;                                 ///< The profile's, as stored.
    std::optional<herald::ReleaseRequest> release_request_; ///< Runs while the loader shows.
    QStringList messages_;
};

} // namespace app
