#include "app/app.h"
#include "daybook/sql.h"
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

    /// Ticks or unticks the all-time box, which reloads.
    void set_all_time(bool all_time)
    {
        if (driver_.property("search_all_time_cb", "ticked").toBool() != all_time)
            click("search_all_time_cb");
    }

    /// Types a search unless it is there, and returns once it has been applied.
    void search_once(const QString& text)
    {
        if (driver_.property("search_field", "text").toString() == text)
            return;
        act([this, &text] { driver_.fill("search_field", text); });
        QElapsedTimer typing;
        typing.start();
        turn_until([&typing] { return typing.elapsed() > 1000; });
        act([] {});
    }

    bool has_more() { return driver_.shows("load_more_btn"); }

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

    const auto refresh = [&window] { window.click("total_card"); };
    const auto list = [&](bool all_time, int pages) {
        return [&window, &refresh, all_time, pages] {
            window.set_all_time(all_time);
            refresh();
            for (int page = 1; page < pages && window.has_more(); ++page) {
                window.scroll_to_end();
                window.click("load_more_btn");
            }
        };
    };

    // A month is a few pages, all time many more; neither may hold more than the rows it shows.
    reset_peak_memory();
    median_of_longest_turns(window, list(false, 21));
    const double month_memory = peak_memory_mib();
    reset_peak_memory();
    const auto all_time_pages = list(true, 21);
    const auto page_through = [&] {
        all_time_pages();
        require(window.row_count() == 21 * 50, "every click adds a page");
    };
    expect_at_most("Longest stall: all time, then 20 more pages", 50,
                   median_of_longest_turns(window, page_through), "ms");
    expect_at_most("Memory with all time listed, above a month", 20, peak_memory_mib() - month_memory, "MiB");

    // The user's everyday wait: the history opened on this month.
    const Case month_opening{[&window] { window.open(); }, [&window] { window.leave(); }};
    const Case all_time_refresh{refresh, [&window] { window.set_all_time(true); }};
    compare("An all-time refresh, against opening on a month", 2, all_time_refresh, month_opening);

    const Case load_more{[&window] { window.click("load_more_btn"); },
                         [&window, &refresh] {
                             window.set_all_time(true);
                             if (window.row_count() >= 20 * 50)
                                 refresh();
                             window.scroll_to_end();
                         }};
    compare("Load more on all time, against opening on a month", 1, load_more, month_opening);

    // A surname of every fourteenth patient, in Cyrillic, so that every text of most invoices is compared.
    // The box reloads the table as the search field does; ticked it reads all time, unticked this month.
    const auto searched = [&window](bool all_time) {
        return [&window, all_time] {
            window.search_once("мельник");
            window.set_all_time(all_time);
        };
    };
    // A month's search takes about 0.6 of the plain aggregate below, so an all-time search within twice the
    // aggregate is within about 3.4 times the month's.
    const auto toggle = [&window] { window.click("search_all_time_cb"); };
    compare("An all-time search, against the same in a month", 3.5, {toggle, searched(false)},
            {toggle, searched(true)});

    // The search's floor: every invoice is read, and the keyword test adds what it costs.
    const auto plain_sums = [] {
        daybook::read_history([](database::Connection& db) {
            return db.integer("SELECT count(*), total(total), total(discount) FROM invoices");
        });
    };
    compare("An all-time search, against a plain SQL aggregate", 2, {toggle, searched(false)}, {plain_sums});
    const auto cards = [] { daybook::get_history_totals({}, {}); };
    compare("The cards' totals, against a plain SQL aggregate", 1.5, {cards}, {plain_sums});
}
