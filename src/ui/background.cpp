/*
 * Runs work on a thread pool and reports each outcome on the thread this object lives in. One
 * count covers unreported work and open holds; whenever it falls, the queued idle actions are
 * tried again.
 */
#include "ui/background.h"

#include "platform/error.h"

#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrentRun>

#include <algorithm>

namespace ui {

Background::Background()
{
    // Mail mostly waits on the network, so a few slow servers must not hold up the database on a PC
    // with few cores.
    pool_.setMaxThreadCount(std::max(8, QThread::idealThreadCount()));
}

void Background::run(std::function<void()> work, Report report)
{
    auto* watcher = new QFutureWatcher<std::optional<Failure>>(this);
    // Connected before the future is set, so that work which finishes at once is still reported.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, report = std::move(report)] {
        watcher->deleteLater();
        // The count falls only after the report, so work that a report starts keeps the idle
        // actions waiting.
        report(watcher->result());
        --unreported_;
        call_waiting();
    });
    ++unreported_;
    watcher->setFuture(QtConcurrent::run(&pool_, attempt, std::move(work)));
}

std::function<void()> Background::hold()
{
    ++unreported_;
    return [this] {
        --unreported_;
        call_waiting();
    };
}

void Background::when_idle(std::function<void()> action)
{
    waiting_.append(std::move(action));
    call_waiting();
}

void Background::call_waiting()
{
    // Idleness is checked before each action, as one may start new work that the rest must wait
    // for.
    while (is_idle() && !waiting_.isEmpty())
        waiting_.takeFirst()();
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
