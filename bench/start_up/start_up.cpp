#include "app/app.h"
#include "harness/harness.h"
#include "support/lab.h"
#include "support/seed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

namespace {

/// A program watched from outside: Qt logs each frame that it has drawn. Times count from its launch.
class Launch {
public:
    explicit Launch(const QString& program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        clock_.start();
        process_.start(program, {});
    }

    ~Launch()
    {
        process_.kill();
        process_.waitForFinished();
    }

    /// When the next line with that text came; nothing when the program falls silent first.
    std::optional<double> next(const QByteArray& text)
    {
        while (process_.canReadLine() || process_.waitForReadyRead(2000)) {
            if (process_.canReadLine() && process_.readLine().contains(text))
                return static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        }
        return std::nullopt;
    }

    std::optional<double> next_frame() { return next("Frame rendered"); }
    double peak_memory_mib() const { return bench::peak_memory_mib(QString::number(process_.processId())); }

private:
    QProcess process_;
    QElapsedTimer clock_;
};

double median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void measure_window(const QString& program)
{
    QList<double> ours;
    QList<double> empty;
    for (int round = 0; round < 15; ++round) {
        ours << Launch(program).next_frame().value();
        empty << Launch(EMPTY_WINDOW).next_frame().value();
    }
    bench::expect_ratio("The window shows", 2, median(ours), median(empty));
}

void measure_page(const QString& program)
{
    QList<double> waits;
    double memory = 0;
    for (int round = 0; round < 5; ++round) {
        // The pause follows the backup of the two databases, which reports each copy that it has to make.
        QDir(config::paths().BACKUP_DIR).removeRecursively();
        Launch launch(program);
        launch.next("Created today's backup").value();
        const double pause_end = launch.next("Created today's backup").value() + app::kStartUpPause.count();

        // The loader turns until the page replaces it, and the page stands still.
        double last_frame = 0;
        while (const auto frame = launch.next_frame())
            last_frame = *frame;
        bench::require(last_frame > pause_end, "the page is drawn after the pause");
        waits << last_frame - pause_end;
        memory = std::max(memory, launch.peak_memory_mib());
    }
    bench::expect_at_most("The invoice page is drawn after the pause", 300, median(waits), "ms");
    bench::expect_at_most("Peak memory with the software renderer", 110, memory, "MiB");
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    support::seed_profile();
    support::seed_clinic();
    support::seed_invoice();

    const QString program = lab.path("labrevo");
    require(QFile::copy(PROGRAM, program), "the program is installed in the laboratory");
    measure_window(program);
    measure_page(program);
}
