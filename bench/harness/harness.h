#pragma once

#include <QString>

#include <functional>

/// Measures the program against its speed targets. Times are wall-clock milliseconds.
namespace bench {

/// Defined by each area: measures and declares its targets. A `QGuiApplication` exists, without a display.
void run();

/// Something to time. `prepare` runs before each go, off the clock.
struct Case {
    std::function<void()> work;
    std::function<void()> prepare;
};

/// The median time of several goes, after one to warm up.
double time_of(const QString& name, const Case& timed);

/// Declares that `measured` takes at most `limit` times as long as `baseline`. Their goes are interleaved, so
/// that a busy machine slows both alike.
void compare(const QString& target, double limit, const Case& measured, const Case& baseline);

/// The same target, for two times taken in another way.
void expect_ratio(const QString& target, double limit, double measured, double baseline);

/// Declares an absolute limit, in a unit such as "ms", "KB" or "MiB".
void expect_at_most(const QString& target, double limit, double measured, const QString& unit);

/// Ends the run as failed unless the work under measurement gave the right result.
void require(bool condition, const QString& what);

/// The most resident memory that a process has had; by default this one.
double peak_memory_mib(const QString& pid = "self");

/// Starts this process's peak memory afresh from what it holds now.
void reset_peak_memory();

} // namespace bench
