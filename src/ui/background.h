#pragma once

#include <QObject>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <optional>

namespace ui {

/// What a piece of background work threw.
struct Failure {
    QString text;
    std::exception_ptr error;

    template <typename Exception>
    bool is() const
    {
        try {
            std::rethrow_exception(error);
        } catch (const Exception&) {
            return true;
        } catch (...) {
            return false;
        }
    }
};

/// Runs work on other threads and reports back on the window's. Work that has started always completes:
/// the destructor waits for it.
class Background : public QObject {
public:
    using Report = std::function<void(const std::optional<Failure>&)>;

    Background();

    void run(std::function<void()> work, Report report);

    /// Counts as work of its own until the result is called, once.
    [[nodiscard]] std::function<void()> hold();

    /// No work is running or waiting to be reported.
    bool is_idle() const { return unreported_ == 0; }

    /// Calls `action` as soon as that is so, which may be now.
    void when_idle(std::function<void()> action);

private:
    void call_waiting();

    QThreadPool pool_;
    int unreported_ = 0;
    QList<std::function<void()>> waiting_;
};

/// Runs `work` here and now, and returns what it threw.
std::optional<Failure> attempt(const std::function<void()>& work);

} // namespace ui
