/*
 * Drives the outlays page through its table, its entry panel and its delete dialog, and compares
 * what the page shows with what the history database holds. Rows are seeded through the daybook,
 * or by SQL where a form is needed that the daybook would not write. Failures are brought about by
 * a trigger or a dropped table, and each must be reported on the page.
 */
#include "daybook/outlays.h"
#include "spending_journey.h"

namespace {

using support::history_sql;
using testing::ElementsAre;
using testing::IsEmpty;

class Outlays : public SpendingJourney {
protected:
    // Leaves the panel open and the entry unsaved. The panel has to be folded or folding when this
    // is called, as unfold() waits for that first.
    void enter(const QString& purpose, const QString& amount)
    {
        unfold("outlay_display");
        driver.fill("purpose_input", purpose);
        driver.fill("amount_input", amount);
    }
};

TEST_F(Outlays, AreListedForTheirOwnPeriodOrForAllTime)
{
    // One day before March, while the next two lie on its first and last day, so both ends of the
    // period are tested as inclusive.
    daybook::add_outlay({2026, 2, 28}, "Rent", 1234567.891);
    daybook::add_outlay({2026, 3, 1}, "Wax", -50);
    daybook::add_outlay({2026, 3, 31}, "Burs", 0);
    // Written by SQL for its day-first date with a time. The table shows such a date as it is
    // stored, without the time.
    history_sql("INSERT INTO outlays (date, purpose, amount) VALUES ('05.03.2024 10:20', 'Old', 1)");
    open_page();
    const QStringList march{"Mar 31, 2026|Burs|$ 0.00", "Mar 01, 2026|Wax|$ -50.00"};
    EXPECT_EQ(rows("outlays_table"), march);

    // The payout panel has a period of its own, and moving it must leave the table's alone.
    unfold("salary_display");
    driver.click("payout_period/prev_month_btn");
    EXPECT_EQ(rows("outlays_table"), march);

    driver.click("table_period/prev_month_btn");
    EXPECT_THAT(rows("outlays_table"), ElementsAre("Feb 28, 2026|Rent|$ 1 234 567.89"));
    // The period now runs from 1 February to 1 March, which takes in the rent and the wax but not
    // the burs of 31 March.
    driver.pick_date("table_period/end_date_btn", {2026, 3, 1});
    EXPECT_EQ(rows("outlays_table").size(), 2);

    driver.click("table_all_time_cb");
    EXPECT_EQ(rows("outlays_table").value(3), "05.03.2024|Old|$ 1.00");

    driver.click("back_btn");
    EXPECT_EQ(page.route(), ui::routes::kHistory);
}

TEST_F(Outlays, AreAddedOnceAndDeletedOnlyWhenConfirmed)
{
    open_page();
    enter("", "5");
    driver.click("add_btn");
    expect_snack("System Error", "red");

    driver.fill("purpose_input", "Wax");
    // The field keeps digits alone: minus, letter and point are dropped, and 120 is stored.
    driver.fill("amount_input", "-1a2.0");
    // The second click must not store the outlay again, as the list of stored outlays below shows.
    driver.double_click("add_btn");
    expect_snack(page.t("save_success"), "green");

    unfold("outlay_display");
    EXPECT_EQ(driver.text("purpose_input") + driver.text("amount_input"), "");
    driver.pick_date("date_btn", {2026, 3, 2});
    // Folds the panel so that enter() can open it again. The date picked before must survive this.
    driver.click("outlay_display/panel_header");
    enter(" Burs ", "7");
    driver.click("add_btn");
    EXPECT_THAT(stored_outlays(), ElementsAre("2026-03-05|Wax|120.0", "2026-03-02| Burs |7.0"));

    driver.wait_until("the panel to fold", [this] { return !is_expanded("outlay_display"); });
    // The table has the newest first, so the row with index 1 is the outlay of 2 March.
    driver.click("row[1]/delete_btn");
    screenshots("delete_outlay");
    driver.click("cancel_btn");
    EXPECT_EQ(stored_outlays().size(), 2);
    driver.click("row[1]/delete_btn");
    driver.click("accept_btn");
    expect_snack("Success", "green");
    EXPECT_THAT(rows("outlays_table"), ElementsAre("Mar 05, 2026|Wax|$ 120.00"));
}

TEST_F(Outlays, DatabaseFailuresAreToldAndLoseNothingTyped)
{
    daybook::add_outlay({2026, 3, 1}, "Rent", 900);
    open_page();

    refuse("INSERT ON outlays");
    enter("Wax", "12");
    driver.click("add_btn");
    expect_db_error();
    EXPECT_EQ(driver.text("purpose_input") + driver.text("amount_input"), "Wax12");
    // refuse() gives its trigger the same name each time, so this one has to go before the next is
    // made.
    history_sql("DROP TRIGGER refusal");

    refuse("DELETE ON outlays");
    driver.click("delete_btn");
    driver.click("accept_btn");
    expect_db_error();
    EXPECT_EQ(rows("outlays_table").size(), 1);

    // A list that can't be read must leave the table empty instead of showing the rows of the
    // period before.
    history_sql("DROP TABLE outlays");
    driver.click("table_all_time_cb");
    expect_db_error();
    EXPECT_THAT(rows("outlays_table"), IsEmpty());
}

} // namespace
