#include "database/credential_store.h"

#include "config/config.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace database::credential_store {
namespace {

/// A job that has not begun by then never will: the main event loop has ended.
constexpr std::chrono::seconds kStartLimit{3};

/// Long enough for the user to unlock the store.
constexpr std::chrono::seconds kAnswerLimit{30};

std::optional<QString> wait_for(const QFuture<QString>& answer)
{
    QEventLoop loop;
    QFutureWatcher<QString> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    QTimer::singleShot(kAnswerLimit, &loop, &QEventLoop::quit);
    QTimer::singleShot(kStartLimit, &loop, [&] {
        if (!answer.isStarted())
            loop.quit();
    });
    watcher.setFuture(answer);
    loop.exec();
    return answer.resultCount() > 0 ? std::optional(answer.result()) : std::nullopt;
}

/// Runs a job on the main thread, where the keychain library lives. A job that succeeds gives a text.
template <typename Job>
std::optional<QString> run_job(const QString& entry, const QString& secret = {})
{
    const QString service = config::environment().credential_store;
    if (service.isEmpty() || !qApp)
        return std::nullopt;

    const auto promise = std::make_shared<QPromise<QString>>();
    QMetaObject::invokeMethod(qApp, [=] {
        constexpr bool reads = std::is_same_v<Job, QKeychain::ReadPasswordJob>;
        promise->start();
        auto* job = new Job(service); // Deletes itself.
        job->setKey(entry);
        if constexpr (!reads)
            job->setTextData(secret);
        QObject::connect(job, &QKeychain::Job::finished, job, [=] {
            if (job->error() == QKeychain::NoError) {
                if constexpr (reads)
                    promise->addResult(job->textData());
                else
                    promise->addResult(secret);
            }
            promise->finish();
        });
        job->start();
    });
    return wait_for(promise->future());
}

} // namespace

std::optional<QString> read(const QString& entry)
{
    return run_job<QKeychain::ReadPasswordJob>(entry);
}

bool write(const QString& entry, const QString& secret)
{
    return run_job<QKeychain::WritePasswordJob>(entry, secret).has_value();
}

} // namespace database::credential_store
