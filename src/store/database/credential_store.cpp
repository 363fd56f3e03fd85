#include "database/credential_store.h"

#include "config/config.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThread>
#include <qt6keychain/keychain.h>

namespace database::credential_store {
namespace {

/// A job that has not begun by then never will: the main event loop has ended.
constexpr std::chrono::seconds kStartLimit{3};

/// Long enough for the user to unlock the store.
constexpr std::chrono::seconds kAnswerLimit{30};

constexpr unsigned long kPollMilliseconds = 10;

/// Polls, because a worker gets no more events, not even a timer's, once the application is being destroyed.
std::optional<QString> wait_for(const QFuture<QString>& answer)
{
    const auto asked_at = std::chrono::steady_clock::now();
    while (!answer.isFinished() && !QCoreApplication::closingDown()
           && std::chrono::steady_clock::now() - asked_at
                  < (answer.isStarted() ? kAnswerLimit : kStartLimit)) {
        QThread::msleep(kPollMilliseconds);
    }
    return answer.resultCount() > 0 ? std::optional(answer.result()) : std::nullopt;
}

/// Runs a job on the main thread, where the keychain library lives. A job that succeeds gives a text.
template <typename Job>
std::optional<QString> run_job(const QString& entry, const QString& secret = {})
{
    const QString service = config::environment().credential_store;
    if (service.isEmpty() || !qApp)
        return std::nullopt;
    Q_ASSERT(QThread::currentThread() != qApp->thread());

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
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, job, [promise] { promise->finish(); });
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
