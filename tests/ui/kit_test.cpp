/*
 * Tests the shared controls on one sample view, through clicks and keys as a user would make them.
 * The fixture fills two dropdown models and a period model, hands them to the view, and collects
 * in `events` what the callbacks report. A test can then compare the whole sequence at its end,
 * which also shows that nothing else was reported.
 */
#include "platform/error.h"
#include "support/driver.h"
#include "support/lab.h"
#include "ui/choice_model.h"
#include "ui/period_model.h"

#include <QQmlPropertyMap>
#include <QSemaphore>

namespace {

using testing::ElementsAre;

class Kit : public testing::Test {
protected:
    Kit()
    {
        plain.set_options({{"a", "Ann"}, {"b", "Bob"}});
        filtering.set_keys({"Crown", "Crown Zirconia", "Коронка"});
        QObject::connect(&plain, &ui::ChoiceModel::picked, [this](const QString& key) { events << key; });

        auto model = std::make_unique<QQmlPropertyMap>();
        model->insert("plain", QVariant::fromValue(&plain));
        model->insert("filtering", QVariant::fromValue(&filtering));
        model->insert("period", QVariant::fromValue(new ui::PeriodModel(page, "calendar")));
        period = model->value("period").value<ui::PeriodModel*>();
        // The map becomes the owner of the period model and goes to the page with the view, so
        // `period` is valid only while that view lives.
        period->setParent(model.get());
        page.set_top_view({"Sampler", std::move(model)});
        driver.settle();
    }

    void ask()
    {
        page.show_notice({
            .tag = "question",
            .icon = "warning_amber",
            .title = "Sure?",
            .paragraphs = {{"It cannot be undone."}},
            .cancel_text = "No",
            .accept_text = "Yes",
            .accept_fill = "red700",
            .on_accept = [this] { events << "yes"; },
            .on_dismiss = [this] { events << "no"; },
        });
        driver.settle();
    }

    // Members are destroyed in reverse order: the driver and the page go before the models and
    // before `events`, which the page's callbacks write to.
    support::Lab lab;
    QStringList events;
    ui::ChoiceModel plain;
    ui::ChoiceModel filtering;
    ui::PeriodModel* period = nullptr;
    ui::Page page;
    support::Driver driver{page};
};

TEST_F(Kit, ADropdownReportsTheUsersChoicesOnly)
{
    // A value that is not among the options is shown as it stands, and setting it from code
    // reports nothing.
    plain.set_value("gone");
    EXPECT_EQ(driver.text("plain"), "gone");

    driver.choose("plain", "Bob");
    EXPECT_EQ(driver.text("plain"), "Bob");
    // Space, Up and Return move the choice from Bob to Ann, hence the "a". The rest ends in Escape
    // and reports nothing.
    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape})
        driver.press(key);

    EXPECT_FALSE(driver.shows("options"));
    EXPECT_THAT(events, ElementsAre("b", "a"));
}

TEST_F(Kit, TypingNarrowsADropdownAndUnchoosesIt)
{
    // Something has to be chosen first, or the empty value below would prove nothing.
    filtering.choose_first();
    driver.fill("filtering", "кор");
    driver.screenshot("kit_filter");
    EXPECT_THAT(driver.texts("options"), ElementsAre("Коронка"));
    EXPECT_EQ(filtering.value(), std::nullopt);

    driver.press(Qt::Key_Return);
    EXPECT_EQ(filtering.value(), "Коронка");
    EXPECT_EQ(driver.text("filtering"), "Коронка");
    // After the choice the list offers all three options again, not just the match.
    EXPECT_EQ(driver.options("filtering").size(), 3);
}

TEST_F(Kit, ADigitsFieldKeepsALoadedPointButTakesNoNewOne)
{
    driver.click("digits");
    driver.press(Qt::Key_End);
    // Only the 5 is taken: the loaded 80.0 becomes 80.05, while the letter and the second point
    // are refused.
    driver.type("5x.");
    EXPECT_EQ(driver.text("digits"), "80.05");

    driver.fill("digits", "-1.2,3");
    EXPECT_EQ(driver.text("digits"), "123");
}

TEST_F(Kit, AQuestionIsAnsweredOnceAndEveryOtherWayOutMeansNo)
{
    ask();
    page.show_error("Above the dialog");
    driver.screenshot("kit_question");
    // The second click must not answer again: `events` gets a single "yes".
    driver.double_click("question/accept_btn");
    ask();
    driver.press(Qt::Key_Escape);
    ask();
    driver.click_outside_dialog();
    ask();
    driver.click("cancel_btn");

    EXPECT_THAT(events, ElementsAre("yes", "no", "no", "no"));
    EXPECT_FALSE(driver.shows("question"));
}

TEST_F(Kit, APeriodTakesThePickedDayAndMovesByWholeMonths)
{
    page.set_preferences({.language = i18n::Language::Ukrainian});
    EXPECT_EQ(driver.text("captioned"), "ЗБЕРЕГТИ ТА ВІДКРИТИ");
    driver.click("end_date_btn");
    driver.screenshot("kit_calendar");
    EXPECT_EQ(driver.text("calendar/month_text"), "Березень 2026");
    driver.press(Qt::Key_Escape);

    driver.pick_date("start_date_btn", {2024, 1, 31});
    EXPECT_EQ(period->period(), (records::Period{{2024, 1, 31}, {2026, 3, 31}}));
    // The step counts from the start date and takes the whole month after it: 31 January 2024
    // leads to 1 to 29 February, and the end in 2026 is given up.
    driver.click("next_month_btn");
    EXPECT_EQ(driver.text("start_date_btn"), "Feb 01, 2024");
    EXPECT_EQ(driver.text("end_date_btn"), "Feb 29, 2024");
}

TEST_F(Kit, ATableMakesOnlyTheRowsInSight)
{
    driver.resize(1100, 700);
    driver.screenshot("kit_table");
    EXPECT_THAT(driver.texts("table/row[2]"), ElementsAre("2", "<b>Ann</b>"));
    EXPECT_LT(driver.count("table/row"), 40);

    // Reaching the footer brings further rows into sight, which are made only then.
    driver.click("table/footer");
    EXPECT_THAT(driver.texts("table"), testing::Contains("999"));
}

TEST_F(Kit, ATooltipShowsUnderThePointerAndTakesNoClick)
{
    driver.click("next_month_btn");
    driver.wait_until("the tooltip", [this] { return driver.shows("tip"); });
    EXPECT_EQ(driver.text("tip"), "Next month");
    driver.screenshot("kit_tip");
    // The first click led to April. If the tooltip took this one, the button would not go back to
    // March.
    driver.click("prev_month_btn");
    EXPECT_EQ(driver.text("start_date_btn"), "Mar 01, 2026");
}

TEST_F(Kit, WorkOutlivesItsViewWhoseResultIsDroppedButNotItsFailure)
{
    // Keeps both jobs waiting until the view is gone. Each takes one of the two permits released
    // below, in whichever order they run.
    QSemaphore gate;
    std::atomic_bool finished = false;
    const auto write = [&] {
        gate.acquire();
        finished = true;
    };
    const auto fail = [&] {
        gate.acquire();
        throw platform::Error("disk full");
    };
    // The question is still open when the page moves on, and that counts as no answer.
    ask();
    page.in_background(period, write, [this] { events << "done"; });
    page.in_background(
        period, fail, [this] { events << "done"; }, [this](const ui::Failure&) { events << "failed"; });

    page.go(ui::routes::kInvoice);
    // If the gate opened sooner, the jobs could end while their view was still there, and their
    // callbacks would run.
    driver.wait_until("the view to go", [this] { return !driver.shows("table"); });
    gate.release(2);
    driver.settle();

    EXPECT_TRUE(finished);
    EXPECT_THAT(events, ElementsAre());
    // The failed job's own handler is dropped with the view, so the page itself reports the
    // failure, with its general database message.
    EXPECT_EQ(driver.snack(), page.t("db_error"));
    EXPECT_EQ(driver.snack_color(), driver.palette("red"));
}

} // namespace
