/*
 * Runs an area's `bench::run` and turns its timings into lines of targets. A pair of cases goes
 * through Google Benchmark in interleaved single goes, a reporter keeps the medians by name, and
 * the ratio of the two is printed with its limit. A missed target prints NO but leaves the exit
 * code at 0; a failed `require` throws, and `main` turns that into 1. The library is initialised
 * once, before the first timing.
 */
#include "harness/harness.h"

#include "platform/console.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <iostream>

namespace bench {
namespace {

// An odd number, so that the median is a time really measured and not the mean of two.
constexpr int kGoes = 9;

/// Shows the median of each benchmark, and remembers it by name.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter()
        : ConsoleReporter(OO_None)
    {
    }

    // Replaces the library's description of the machine. The width is still needed by
    // `PrintRunData`, and returning false would stop the benchmarks.
    bool ReportContext(const Context& context) override
    {
        name_field_width_ = context.name_field_width;
        printed_header_ = true;
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The library also reports the single goes and other aggregates, such as the mean;
            // they are dropped here.
            if (run.aggregate_name == "median") {
                // `function_name` is the name as registered, without the suffixes for iterations
                // and repetitions, so callers can look it up by their own name.
                medians[QString::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
                PrintRunData(run);
            }
        }
    }

    QHash<QString, double> medians;
};

void prepare(const Case& timed)
{
    if (timed.prepare)
        timed.prepare();
}

QHash<QString, double> median_times(const QList<std::pair<QString, Case>>& cases)
{
    // One untimed go per case fills the caches before any go is timed.
    for (const auto& [name, timed] : cases) {
        prepare(timed);
        timed.work();
        const auto go = [timed = timed](benchmark::State& state) {
            // The clock starts at the first `KeepRunning`, so this stays untimed. With one
            // iteration per repetition, each timed `work` gets its own `prepare`; more iterations
            // would break that.
            prepare(timed);
            while (state.KeepRunning())
                timed.work();
        };
        benchmark::RegisterBenchmark(qUtf8Printable(name), go)
            ->Iterations(1)
            ->Repetitions(kGoes)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The library's register is global: without this the next call would run these cases again.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.medians;
}

QString figure(double value, const QString& unit)
{
    // 1.5 becomes "1.50 x" and 12.34 becomes "12.3 ms".
    return QString::number(value, 'f', value < 10 ? 2 : 1) + ' ' + unit;
}

/// scripts/bench gathers these lines into its table.
void print_target(const QStringList& cells, bool holds)
{
    platform::print_line("target\t" + cells.join('\t') + (holds ? "\tyes" : "\tNO"));
}

void start_benchmark_library(char* program)
{
    // Mixes the repetitions of the registered cases. `Initialize` wants writable arguments, hence
    // a string and not a literal.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::array arguments{program, interleave.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
}

} // namespace

double time_of(const QString& name, const Case& timed)
{
    return median_times({{name, timed}}).value(name);
}

void compare(const QString& target, double limit, const Case& measured, const Case& baseline)
{
    const QString baseline_name = target + " (baseline)";
    const auto times = median_times({{target, measured}, {baseline_name, baseline}});
    expect_ratio(target, limit, times[target], times[baseline_name]);
}

void expect_ratio(const QString& target, double limit, double measured, double baseline)
{
    const double ratio = measured / baseline;
    print_target(
        {target, figure(measured, "ms"), figure(baseline, "ms"), figure(ratio, "x"), figure(limit, "x")},
        ratio <= limit);
}

void expect_at_most(const QString& target, double limit, double measured, const QString& unit)
{
    print_target({target, figure(measured, unit), "-", "-", figure(limit, unit)}, measured <= limit);
}

void require(bool condition, const QString& what)
{
    if (!condition)
        throw platform::Error("Not so: " + what);
}

double peak_memory_mib(const QString& pid)
{
    const QString status = QString::fromUtf8(platform::read_file("/proc/" + pid + "/status"));
    const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status);
    require(peak.hasMatch(), "the process is running");
    // The kernel gives the peak in kB of 1024 bytes: 112640 kB is 110 MiB.
    return peak.captured(1).toDouble() / 1024;
}

void reset_peak_memory()
{
    QFile clear_refs("/proc/self/clear_refs");
    // On a 5, Linux sets VmHWM, the figure that `peak_memory_mib` reads, back to the present
    // resident size.
    require(clear_refs.open(QIODevice::WriteOnly) && clear_refs.write("5") == 1, "the peak can be reset");
}

} // namespace bench

int main(int argc, char* argv[])
{
    // Must be set before the application is constructed, which picks the platform then. A value
    // from outside wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    bench::start_benchmark_library(argv[0]);
    try {
        bench::run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
