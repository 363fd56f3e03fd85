#include "ui/background.h"

#include "platform/error.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace ui {

void Background::run(std::function<void()> work, Report report)
{
    auto* watcher = new QFutureWatcher<std::optional<Failure>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, report = std::move(report)] {
        watcher->deleteLater();
        report(watcher->result());
        --unreported_;
    });
    ++unreported_;
    watcher->setFuture(QtConcurrent::run(&pool_, attempt, std::move(work)));
}

std::optional<Failure> attempt(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return Failure{platform::error_text(error), std::current_exception()};
    }
}

} // namespace ui
