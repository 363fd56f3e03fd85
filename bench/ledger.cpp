#include "app/app.h"
#include "daybook/history.h"
#include "daybook/outlays.h"
#include "daybook/statistics.h"
#include "harness/harness.h"
#include "harness/sample_history.h"
#include "support/driver.h"
#include "support/lab.h"
#include "support/seed.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

namespace {

/// The history page in the running program. It turns the event loop itself, and times every turn.
class HistoryWindow {
public:
    HistoryWindow()
    {
        QObject::connect(&page_.window(), &QQuickWindow::frameSwapped, &page_, [this] { drawn_ = true; });
        app::main(page_, {});
        driver_.find("calculator_content");
        driver_.settle();
    }

    void open()
    {
        act([this] { page_.go(ui::routes::kHistory); });
        turn_until(
            [table = &driver_.find("history_table")] { return !table->property("unrolling").toBool(); });
    }

    void leave()
    {
        act([this] { page_.go(ui::routes::kInvoice); });
    }

    void click(const QString& name)
    {
        act([control = &driver_.find(name)] { QMetaObject::invokeMethod(control, "clicked"); });
    }

    void scroll_to_end()
    {
        auto* view = driver_.property("history_table", "view").value<QObject*>();
        act([view] { QMetaObject::invokeMethod(view, "positionViewAtEnd"); });
    }

    int row_count()
    {
        return driver_.property("history_table", "model").value<QAbstractItemModel*>()->rowCount();
    }

    /// The longest that the window's thread was busy in one go, since this was last asked.
    double take_longest_turn() { return std::exchange(longest_turn_, 0); }

private:
    void turn(const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        work();
        longest_turn_ = std::max(longest_turn_, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    void turn_until(const std::function<bool()>& condition)
    {
        do {
            QThread::msleep(1);
            turn([] {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        } while (!condition());
    }

    /// Returns when the action's result is on screen.
    void act(const std::function<void()>& action)
    {
        turn(action);
        turn_until([this] { return page_.is_idle(); });
        drawn_ = false;
        page_.window().update();
        turn_until([this] { return drawn_; });
    }

    ui::Page page_;
    support::Driver driver_{page_};
    bool drawn_ = false;
    double longest_turn_ = 0;
};

config::Environment with_history(int invoices)
{
    support::seed_profile();
    bench::generate_history(invoices);
    return config::environment();
}

double median_of_longest_turns(HistoryWindow& window, const std::function<void()>& action)
{
    std::array<double, 5> turns{};
    for (double& longest : turns) {
        window.take_longest_turn();
        action();
        longest = window.take_longest_turn();
    }
    std::ranges::sort(turns);
    return turns[turns.size() / 2];
}

} // namespace

void bench::run()
{
    const support::Lab small_lab;
    const config::Environment small = with_history(1'000);
    const support::Lab large_lab;
    const config::Environment large = with_history(kLargeHistory);

    HistoryWindow window;
    window.open();
    expect_at_most("Longest stall: the first opening", 50, window.take_longest_turn(), "ms");

    const auto opening_in = [&window](const config::Environment& lab) {
        return Case{[&window] { window.open(); },
                    [&window, &lab] {
                        window.leave();
                        config::load(lab);
                    }};
    };
    compare("Opening on a month of 100,000 invoices", 1.5, opening_in(large), opening_in(small));

    config::load(large);
    const auto reopen = [&window] {
        window.leave();
        window.open();
    };
    expect_at_most("Longest stall: opening again", 50, median_of_longest_turns(window, reopen), "ms");

    window.click("search_all_time_cb");
    const auto refresh = [&window] { window.click("total_card"); };
    const auto page_through = [&] {
        refresh();
        for (int click = 0; click < 20; ++click) {
            window.scroll_to_end();
            window.click("load_more_btn");
        }
        require(window.row_count() == 21 * 50, "every click adds a page");
    };
    expect_at_most("Longest stall: all time, then 20 more pages", 50,
                   median_of_longest_turns(window, page_through), "ms");
    expect_at_most("Peak memory with all time listed", 300, peak_memory_mib(), "MiB");

    // The baseline is the three queries of a refresh, without the page.
    QList<records::StoredInvoice> invoices;
    const auto run_queries = [&invoices] {
        invoices = daybook::get_filtered_history();
        daybook::get_history_totals({}, {});
        daybook::get_outlays();
    };
    compare("An all-time refresh of 100,000 invoices", 1.5, {refresh}, {run_queries, [&] { invoices = {}; }});
}
