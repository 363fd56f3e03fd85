#include "app/start_up.h"

#include "app/invoice/invoice_model.h"
#include "app/router.h"
#include "config/config.h"
#include "database/files.h"
#include "database/profile.h"
#include "daybook/history.h"
#include "herald/herald.h"
#include "platform/console.h"
#include "strongbox/backups.h"

#include <QFileInfo>
#include <QQuickWindow>
#include <QTimer>

namespace app {
namespace {

constexpr std::chrono::milliseconds kWaitForFirstFrame{500};

} // namespace

void StartUp::run(ui::Page& page, std::chrono::milliseconds pause)
{
    // Reading the profile and building the loader take longer than the empty window, so they wait for it to
    // be drawn; a window that is not drawn, such as a minimised one, does not hold them up for long.
    auto* start_up = new StartUp(page, pause);
    connect(&page.window(), &QQuickWindow::frameSwapped, start_up, &StartUp::begin, Qt::QueuedConnection);
    QTimer::singleShot(kWaitForFirstFrame, start_up, &StartUp::begin);
}

StartUp::StartUp(ui::Page& page, std::chrono::milliseconds pause)
    : QObject(&page)
    , page_(page)
    , pause_(pause)
{
}

void StartUp::begin()
{
    if (loader_)
        return;
    disconnect(&page_.window(), nullptr, this, nullptr);
    show_loader();
}

void StartUp::show_loader()
{
    const database::ProfileReading reading = database::read_my_info();
    page_.set_preferences(reading.profile.preferences);
    language_code_ = reading.profile.language_code;
    if (!reading.failure.isEmpty())
        report_failure(reading.failure);
    // A database that may only be read is read all the same; but one that may be written and still cannot be
    // would fail every save.
    for (const QString& path : {config::paths().DB_PATH, config::paths().DB_HISTORY_PATH}) {
        if (const QString cause = database::what_blocks_writing(path);
            !cause.isEmpty() && QFileInfo(path).isWritable())
            report_failure(cause);
    }

    auto loader = std::make_unique<LoaderModel>(page_);
    loader_ = loader.get();
    loader_->say("getting_ready");
    page_.set_base_view({"Labrevo/App/LoadingScreen", std::move(loader)});
    release_request_.emplace();
    prepare_history();
}

void StartUp::prepare_history()
{
    in_background(daybook::init_daybook, [this] { back_up(); });
}

void StartUp::back_up()
{
    // Not from the texts, which take any other language for Ukrainian.
    loader_->show(language_code_ == "uk" ? "Створення бекапу баз даних..." : "Creating database backup...");
    const auto backup = std::make_shared<strongbox::DailyBackup>();
    in_background([backup] { *backup = strongbox::manage_backups(); },
                  [this, backup] {
                      // Of a damaged database, what counts is that it is damaged.
                      for (const auto& [file, cause] : backup->missed) {
                          if (!backup->damaged.contains(file))
                              report(page_.t("backup_not_made",
                                             {{"file", file}, {"error", cause}, {"folder", backup->folder}}));
                      }
                      for (const QString& file : backup->damaged)
                          report(page_.t("damaged_database", {{"file", file}, {"folder", backup->folder}}));
                      pause();
                  });
}

void StartUp::pause()
{
    loader_->say("getting_ready");
    QTimer::singleShot(pause_, Qt::PreciseTimer, this, &StartUp::offer_update);
}

void StartUp::offer_update()
{
    release_request_->when_ended([this](const herald::Release& release) {
        herald::process_auto_update(page_, release, [this] { show_invoice_page(); });
    });
}

void StartUp::show_invoice_page()
{
    deleteLater();
    page_.guarded([this] {
        config::clear_temp_folder();
        auto invoice = std::make_unique<InvoiceModel>(page_);
        new Router(page_, *invoice);
        page_.set_base_view({"Labrevo/App/InvoicePage", std::move(invoice)});
    });
    // Only now, or the message might pass before there is a page to act on it.
    if (!messages_.isEmpty()) {
        const QString message = messages_.join('\n');
        platform::print_line(message);
        page_.show_error(message);
    }
}

void StartUp::in_background(std::function<void()> work, std::function<void()> next)
{
    page_.in_background(this, std::move(work), next, [this, next](const ui::Failure& failure) {
        report_failure(failure.text);
        next();
    });
}

} // namespace app
