/*
 * Checks that a technician's work is paid once, in full and at the figures on show. The tests seed
 * delivered invoices, choose a technician to start the calculation, and pay, often after changing
 * the database behind the page. Paying stores an outlay and marks the jobs with its id, so the
 * tests read both tables to see that they agree. Work without a price earns a percentage of its
 * invoice, 10 unless the details dialog changes it.
 */
#include "database/connection.h"
#include "database/invoices.h"
#include "daybook/outlays.h"
#include "spending_journey.h"
#include "support/pdf.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

namespace {

using support::history_sql;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// In March Anna has earned 34 on an invoice of her own and 40 on one shared with Ivan, who has earned 12.50.
/// All the invoices have the same number.
class Payouts : public SpendingJourney {
protected:
    // Anna gets 2 times 20 and Ivan 1 times 12.50. As both jobs have a price, no percentage is due
    // on this invoice.
    static records::InvoiceDraft shared_draft()
    {
        return support::distributed(support::sample_draft(),
                                    {{"Anna", "Milling", "2", 20}, {"Ivan", "Casting", "1", 12.5}});
    }

    // Work counts towards the pay by the delivery state and by this date, which must lie in the
    // period on show.
    static records::StoredInvoice seed_delivered(const records::InvoiceDraft& draft, const QString& date)
    {
        return support::seed_invoice(draft, {.date = date, .is_delivered = true});
    }

    // Opens the page anew, so what was chosen or typed on it before is gone. Choosing the
    // technician is what starts the calculation.
    void calculate_for(const QString& technician)
    {
        open_page();
        unfold("salary_display");
        driver.choose("tech_dropdown", technician);
    }

    QString salary() { return driver.property("salary_input", "text").toString(); }

    // The jobs marked as paid, in the order of their ids, with the outlay that paid them in the
    // last column.
    static QStringList paid_jobs()
    {
        return history_sql(
            "SELECT invoice_id, tech_name, process, qty, price, outlay_id FROM technician_jobs "
            "WHERE is_paid_to_tech ORDER BY id");
    }

    // Accepting the dialog makes the page calculate again, so the salary afterwards is the one now
    // due. Usable only while no outlay is stored.
    void expect_refusal()
    {
        EXPECT_TRUE(driver.shows("payout_outdated_dlg"));
        EXPECT_THAT(stored_outlays(), IsEmpty());
        driver.click("accept_btn");
    }

    // The two are seeded in this order and get the ids 1 and 2, which the SQL in the tests relies
    // on. Their times are the last and the first minute of March, so both ends of the period are
    // covered. The base constructor has prepared the daybook by then.
    const records::StoredInvoice own = seed_delivered(support::sample_draft(), "2026-03-31 23:59");
    const records::StoredInvoice shared = seed_delivered(shared_draft(), "2026-03-01 00:00");
};

TEST_F(Payouts, WorkIsPaidOnceUntilItsOutlayIsDeleted)
{
    // Neither of these two adds to the pay for March: one lies a day before it, the other is not
    // delivered.
    seed_delivered(shared_draft(), "2026-02-28 12:00");
    support::seed_invoice(shared_draft());
    calculate_for("Anna");
    // 10 % of 340 is 34, and 2 times 20 is 40.
    EXPECT_EQ(salary(), "74.00");

    driver.click("details_btn");
    EXPECT_EQ(driver.text("dialog_title"), "Details: Anna");
    // The undelivered invoice is listed as well, but with nothing due for it.
    EXPECT_THAT(rows("details_table"),
                ElementsAre("260305143000|Full invoice (%).|10|%|1|340.00|34.00",
                            "260305143000|Milling|2|40.00|0.00", "260305143000|Milling|2|40.00|40.00"));
    driver.click("close_btn");

    // Two quick clicks must leave a single outlay.
    driver.double_click("add_salary_btn");
    expect_snack(page.t("save_success"), "green");
    EXPECT_THAT(rows("outlays_table"),
                ElementsAre("Mar 05, 2026|Salary: Anna (Mar 01, 2026 / Mar 31, 2026)|$ 74.00"));
    // The invoice paid by percentage had no job of its own. Paying it adds one with the price 0 to
    // carry the mark, which is why it comes after the older job of invoice 2.
    EXPECT_THAT(paid_jobs(), ElementsAre("2|Anna|Milling|2|20.0|1", "1|Anna|Full invoice (%).|1|0.0|1"));
    unfold("salary_display");
    EXPECT_EQ(salary(), "0.00");

    // Saving an invoice again must keep the paid marks. Otherwise Anna's 74 would be due a second
    // time.
    database::update_invoice_in_db(own.id, support::sample_draft());
    database::update_invoice_in_db(shared.id, shared_draft());
    driver.choose("tech_dropdown", "Ivan");
    EXPECT_EQ(salary(), "12.50");
    // February's invoice was not part of the payout, so its 40 is still due there.
    driver.click("payout_period/prev_month_btn");
    driver.choose("tech_dropdown", "Anna");
    EXPECT_EQ(salary(), "40.00");
    driver.click("payout_period/next_month_btn");
    EXPECT_EQ(salary(), "0.00");

    // Deleting the outlay takes back the payout: its jobs lose their marks and the whole sum is
    // due again.
    driver.click("delete_btn");
    driver.click("accept_btn");
    EXPECT_EQ(salary(), "74.00");
    EXPECT_THAT(paid_jobs(), IsEmpty());
}

TEST_F(Payouts, SharesKnownOnlyFromTheTextStayPaidThroughAnEdit)
{
    records::InvoiceDraft draft = shared_draft();
    // Without this data the shares can be found only in the invoice's text.
    draft.tech_data.clear();
    const records::StoredInvoice old = seed_delivered(draft, "2026-03-02 10:00");
    calculate_for("Ivan");
    // 12.50 on the invoice from the set-up and 12.50 on the old one.
    EXPECT_EQ(salary(), "25.00");
    driver.click("add_salary_btn");

    // The edit brings the shares as text once more, and they must still be matched with the paid
    // ones.
    database::update_invoice_in_db(old.id, draft);
    unfold("salary_display");
    driver.choose("tech_dropdown", "Ivan");
    EXPECT_EQ(salary(), "0.00");
}

TEST_F(Payouts, NothingIsStoredUnlessAllOfItIs)
{
    calculate_for("Anna");
    for (const char* text : {"12,50", "abc", "nan"}) {
        // Replaces the last message, so that an old one with the same text can't pass for the new
        // one.
        page.show_snack("Seen");
        driver.fill("salary_input", text);
        driver.click("add_salary_btn");
        expect_snack("Помилка формату суми", "red");
    }

    // Anna's percentage needs a new job, so the payout fails after it has begun. The outlay and
    // the mark on the existing job must both be undone.
    refuse("INSERT ON technician_jobs");
    // The amount may differ from the calculated 74. It is stored as typed, and the payout still
    // covers both pieces of work.
    driver.fill("salary_input", "80");
    driver.click("add_salary_btn");
    expect_db_error();
    EXPECT_THAT(stored_outlays(), IsEmpty());
    EXPECT_THAT(paid_jobs(), IsEmpty());

    history_sql("DROP TRIGGER refusal");
    // The amount is not typed again: it has to be in the field still after the failure.
    driver.click("add_salary_btn");
    EXPECT_THAT(history_sql("SELECT amount FROM outlays"), ElementsAre("80.0"));
    EXPECT_EQ(paid_jobs().size(), 2);
}

// Each change is made after the page has calculated, so the click pays by outdated figures and
// must be refused. The changes add up, and the refusal brings the new figure that the next change
// makes outdated.
TEST_F(Payouts, WorkThatChangedSinceTheCalculationIsRefused)
{
    // A total of 500 gives 50 and 40. Without a quantity the job counts once, 50 and 20. Without a
    // price it earns 10 % of its invoice, 50 and 34. Marked as paid, it leaves 50. That goes with
    // the change of technician and comes back with the next one. A paid job of Anna's on invoice 1
    // settles her percentage there, so nothing is left.
    const struct {
        const char* change;
        const char* due_after;
    } changes[] = {
        {"UPDATE invoices SET total = 500 WHERE id = 1", "90.00"},
        {"UPDATE technician_jobs SET qty = NULL WHERE id = 1", "70.00"},
        {"UPDATE technician_jobs SET price = 0 WHERE id = 1", "84.00"},
        {"UPDATE technician_jobs SET is_paid_to_tech = 1 WHERE id = 1", "50.00"},
        {"UPDATE invoices SET technician = 'Ivan' WHERE id = 1", "0.00"},
        {"UPDATE invoices SET technician = 'Anna' WHERE id = 1", "50.00"},
        {"INSERT INTO technician_jobs (invoice_id, tech_name, is_paid_to_tech) VALUES (1, 'Anna', 1)",
         "0.00"},
        // Read as 0, it changes no figure that the calculation used.
        {"UPDATE invoices SET expenses = 'x' WHERE id = 2", "0.00"},
    };
    calculate_for("Anna");
    for (const auto& [change, due_after] : changes) {
        SCOPED_TRACE(change);
        history_sql(change);
        driver.click("add_salary_btn");
        expect_refusal();
        EXPECT_EQ(salary(), due_after);
    }
}

// Holds the database's lock to stop the work at a known point. The clicks made meanwhile must not
// wait, as the work can't end before the lock is released.
TEST_F(Payouts, ARunningCalculationLeavesNothingOfTheLastToPay)
{
    calculate_for("Anna");
    auto held = database::lock_database(config::paths().DB_HISTORY_PATH);
    driver.click_without_waiting("tech_dropdown");
    driver.click_without_waiting("options/option[1]");
    // The old figure goes as soon as another technician is chosen, not when the new one arrives.
    EXPECT_EQ(salary(), "");

    // An amount typed during the calculation has no finished calculation behind it, so paying it
    // is refused.
    driver.click_without_waiting("salary_input");
    QTest::keyClick(&page.window(), '7');
    driver.click_without_waiting("add_salary_btn");
    // The lock must be released before settle(), which would otherwise wait for work that can't go
    // on.
    held.unlock();
    driver.settle();
    screenshots("payout_refused");
    expect_refusal();
    EXPECT_EQ(salary(), "12.50");

    // What was on show at the click is paid, whatever is chosen while it is being stored.
    held.lock();
    driver.click_without_waiting("add_salary_btn");
    driver.click_without_waiting("payout_period/next_month_btn");
    held.unlock();
    driver.settle();
    // The period had been moved to April before the payout was stored, yet it names March and pays
    // what was due there.
    EXPECT_THAT(stored_outlays(), ElementsAre("2026-03-05|Salary: Ivan (Mar 01, 2026 / Mar 31, 2026)|12.5"));
    EXPECT_THAT(paid_jobs(), ElementsAre("2|Ivan|Casting|1|12.5|1"));
}

TEST_F(Payouts, UnreadableJobsOfferNothingToPay)
{
    calculate_for("Anna");
    // Renamed and not dropped, so that the jobs can be brought back later in the test.
    history_sql("ALTER TABLE technician_jobs RENAME TO mislaid");
    driver.click("details_btn");
    expect_db_error();
    EXPECT_FALSE(driver.shows("tech_work_dlg"));
    // Details that can't be read take nothing from a calculation that had succeeded.
    EXPECT_EQ(salary(), "74.00");

    driver.choose("tech_dropdown", "Ivan");
    expect_db_error();
    // A failed calculation shows no amount. Neither Anna's 74 nor a zero may stand for Ivan's.
    EXPECT_EQ(salary(), "");

    history_sql("ALTER TABLE mislaid RENAME TO technician_jobs");
    // The table is back, but the last calculation had failed, so a typed amount is refused until
    // there is a new one.
    driver.fill("salary_input", "74");
    driver.click("add_salary_btn");
    expect_refusal();
}

// A double ends near 1.8e308, so the sum of the two shares is infinite. Calculation, details and
// payout must each report that.
TEST_F(Payouts, PayBeyondTheLargestNumberIsNeitherShownNorPaid)
{
    // Each share is a number; the two together are not.
    seed_delivered(support::distributed(support::sample_draft(),
                                        {{"Anna", "Milling", "1", 1e308}, {"Anna", "Glazing", "1", 1e308}}),
                   "2026-03-10 12:00");
    const QString too_large = "An amount is too large to be stored. Please check the prices and quantities.";
    calculate_for("Anna");
    expect_snack(too_large, "red");
    EXPECT_EQ(salary(), "");

    page.show_snack("Seen");
    driver.click("details_btn");
    expect_snack(too_large, "red");
    EXPECT_EQ(driver.text("dlg_salary_total_field"), "");
    driver.click("close_btn");
    EXPECT_EQ(salary(), "");

    page.show_snack("Seen");
    // A reasonable amount typed by hand doesn't help, as the work behind it still has no sum.
    driver.fill("salary_input", "74");
    driver.click("add_salary_btn");
    expect_snack(too_large, "red");
    EXPECT_THAT(stored_outlays(), IsEmpty());
    EXPECT_THAT(paid_jobs(), IsEmpty());
}

// A percentage that gives no finite pay must block the payout. It may not count as 0, which would
// pay the rest and leave this share out, and a typed amount may not replace it.
TEST_F(Payouts, APercentageBeyondTheLargestNumberPaysNeitherNothingNorAnything)
{
    const QString too_large = "An amount is too large to be stored. Please check the prices and quantities.";
    calculate_for("Anna");
    driver.click("details_btn");
    // Pasted, as typed digits before the last ones would already make the pay too large.
    QGuiApplication::clipboard()->setText(QString(400, '9'));
    driver.fill("dlg_percent_input", "");
    driver.press(Qt::Key_V, Qt::ControlModifier);
    expect_snack(too_large, "red");
    EXPECT_EQ(driver.text("dlg_salary_total_field"), "");
    // The percentage and its share become dashes, while the job with a price keeps its 40.
    EXPECT_THAT(rows("details_table"), ElementsAre("260305143000|Full invoice (%).|—|%|1|340.00|—",
                                                   "260305143000|Milling|2|40.00|40.00"));
    driver.click("close_btn");

    // Opened again, the dialog keeps the percentage as it was.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "closed");
        if (reopened) {
            driver.click("details_btn");
            EXPECT_EQ(driver.text("dlg_percent_input"), "—");
            driver.click("close_btn");
        }
        for (const QString typed : {"", "74"}) {
            page.show_snack("Seen");
            driver.fill("salary_input", typed);
            driver.click("add_salary_btn");
            expect_snack(too_large, "red");
        }
    }
    EXPECT_THAT(stored_outlays(), IsEmpty());
    EXPECT_THAT(paid_jobs(), IsEmpty());

    driver.click("details_btn");
    // A percentage of 0 is a valid choice. It lifts the block and leaves the 40 of the job with a
    // price.
    driver.fill("dlg_percent_input", "0");
    driver.click("close_btn");
    EXPECT_EQ(salary(), "40.00");
    driver.click("add_salary_btn");
    EXPECT_THAT(stored_outlays(), ElementsAre("2026-03-05|Salary: Anna (Mar 01, 2026 / Mar 31, 2026)|40.0"));
}

TEST_F(Payouts, WorkOnAnInvoiceWithAnAmountThatIsNoNumberIsNeitherOfferedNorPaid)
{
    // The invoices share one number, so this one gets another to show that the message names the
    // right invoice.
    history_sql("UPDATE invoices SET invoice_num = '260301000000' WHERE id = ?", {shared.id});
    const QString unreadable = "An amount of invoice 260301000000 is not a number";
    // SQLite stores NaN as NULL. Read as none, each price would pay a percentage of the whole invoice.
    for (const database::Value& price : {database::Value("abc"), database::Value(std::nan("")),
                                         database::Value(HUGE_VAL), database::Value(-HUGE_VAL)}) {
        history_sql("UPDATE technician_jobs SET price = ? WHERE tech_name = 'Anna'", {price});
        // A new page each time, so the figures come from the price just written.
        calculate_for("Anna");
        expect_snack(unreadable, "red");
        // The unreadable invoice is left out as a whole, and the 34 of the other one can still be
        // paid.
        EXPECT_EQ(salary(), "34.00");

        page.show_snack("Seen");
        driver.click("details_btn");
        expect_snack(unreadable, "red");
        EXPECT_THAT(rows("details_table"), ElementsAre("260305143000|Full invoice (%).|10|%|1|340.00|34.00"));
        driver.click("close_btn");
    }

    driver.click("add_salary_btn");
    expect_snack(page.t("save_success"), "green");
    EXPECT_THAT(stored_outlays(), ElementsAre("2026-03-05|Salary: Anna (Mar 01, 2026 / Mar 31, 2026)|34.0"));
    // Only the work that was offered is marked. The unreadable job stays unpaid.
    EXPECT_THAT(paid_jobs(), ElementsAre("1|Anna|Full invoice (%).|1|0.0|1"));
}

TEST_F(Payouts, TheDetailsSetThePercentagesAndTheAmount)
{
    records::InvoiceDraft large = support::sample_draft();
    large.total = 2000;
    // Two jobs without a price on one invoice, so both depend on its percentage.
    seed_delivered(support::distributed(large, {{"Anna", "Wax", "3"}, {"Anna", "Model", "1"}}),
                   "2026-03-10 09:00");
    calculate_for("Anna");
    // 74 as before and 10 % of 2000. Without the details, the percentage is counted once for the
    // invoice, not for each of its jobs.
    EXPECT_EQ(salary(), "274.00");

    driver.click("details_btn");
    // The details have a row for each job, and each row carries the percentage: 34, 200, 200 and
    // 40.
    EXPECT_EQ(salary(), "474.00");
    // Set on the row for the wax, the percentage applies to the other job of the same invoice too.
    // The line break confirms it.
    driver.fill("row[1]/invoice_percent_input", "12.5\n");
    // No number, so the row goes back to 10 when the field is left, which the next click does.
    driver.fill("row[0]/invoice_percent_input", "abc");
    driver.click("dlg_salary_total_field");
    EXPECT_THAT(rows("details_table"),
                ElementsAre("260305143000|Full invoice (%).|10|%|1|340.00|34.00",
                            "260305143000|Full invoice (%). (Wax)|12.5|%|3|2,000.00|250.00",
                            "260305143000|Full invoice (%). (Model)|12.5|%|1|2,000.00|250.00",
                            "260305143000|Milling|2|40.00|40.00"));
    // 34, twice 250, and 40.
    EXPECT_EQ(driver.text("dlg_salary_total_field"), "574.00");

    // The comma is taken as a decimal point, and the third decimal and the letter are dropped. The
    // total goes straight into the salary field.
    driver.fill("dlg_salary_total_field", "1234,567x");
    EXPECT_EQ(salary(), "1234.56");
    driver.fill("dlg_percent_input", "");
    // An empty percentage counts as none, which leaves the job with a price.
    EXPECT_EQ(salary(), "40.00");
    driver.type("20");
    EXPECT_EQ(driver.text("row[1]/invoice_percent_input"), "20");
    // 68, twice 400, and 40. The common percentage replaces the ones set on single rows.
    EXPECT_EQ(salary(), "908.00");
    driver.fill("row[0]/invoice_percent_input", "0");
    // Escape closes the dialog but doesn't undo the edit: 840 is 908 without the 68 of the first
    // row.
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(salary(), "840.00");

    driver.choose("tech_dropdown", "Anna");
    // Choosing the technician again drops the row's 0 and counts the large invoice once, but keeps
    // the common 20 %: 68, 400 and 40.
    EXPECT_EQ(salary(), "508.00");

    // Leaving the page takes away a field that is still being edited.
    driver.click("details_btn");
    driver.fill("row[0]/invoice_percent_input", "5");
    page.go(ui::routes::kInvoice);
    driver.settle();
}

TEST_F(Payouts, TheDetailsReadTheJobsAgainForEachPercentage)
{
    calculate_for("Anna");
    driver.click("details_btn");
    EXPECT_EQ(salary(), "74.00");

    // Paid meanwhile from another window on the same folder.
    history_sql("UPDATE technician_jobs SET is_paid_to_tech = 1 WHERE process = 'Milling'");
    driver.fill("dlg_percent_input", "20");
    // The paid job stays in the list with nothing due, so the total is 20 % of 340 alone.
    EXPECT_THAT(rows("details_table"), ElementsAre("260305143000|Full invoice (%).|20|%|1|340.00|68.00",
                                                   "260305143000|Milling|2|40.00|0.00"));
    EXPECT_EQ(salary(), "68.00");
}

TEST_F(Payouts, AnInvoiceLinkOpensAFreshSheetOrNone)
{
    calculate_for("Ivan");
    driver.click("details_btn");
    // The second click comes while the link has already done its work, and the sheet must still be
    // opened only once.
    driver.slow_double_click("invoice_link");
    const QString sheet = lab.path("Temp/Invoice_Internal_260305143000.pdf");
    ASSERT_THAT(lab.opened(), ElementsAre(sheet));
    EXPECT_THAT(support::pdf_text(sheet),
                testing::AllOf(HasSubstr("INTERNAL LAB SLIP #001"), HasSubstr("Casting")));

    // The sheet can't be made without this table. The one from before must not be opened in its
    // place.
    history_sql("DROP TABLE invoice_items");
    driver.click("invoice_link");
    expect_snack("Помилка створення PDF: no such table: invoice_items", "red600");
    EXPECT_EQ(lab.opened().size(), 1);
}

// Fills the page with long names, large sums and many rows for the pictures. Of the three invoices
// with the long draft only the delivered and unpaid one is due.
TEST_F(Payouts, ThePageShowsLongDataInBothLanguages)
{
    const QString name = "Олександра Коваленко-Вишневська";
    const QString process = "Фрезерування та індивідуалізація каркаса з діоксиду цирконію";
    records::InvoiceDraft draft =
        support::distributed(support::sample_draft(), {{name, process, "12", 1250.5}, {name, process, "1"}});
    draft.total = 123456.7;
    const records::StoredInvoice paid = seed_delivered(draft, "2026-03-02 10:00");
    history_sql("UPDATE technician_jobs SET is_paid_to_tech = 1 WHERE invoice_id = ?", {paid.id});
    support::seed_invoice(draft);
    seed_delivered(draft, "2026-03-09 10:00");
    // 19 outlays whose purpose is the long text once, twice or three times.
    for (int day = 1; day < 20; ++day)
        daybook::add_outlay({2026, 3, day}, QString(process + ' ').repeated(1 + day % 3), 98765.4 * day);

    using enum database::ProfileField;
    for (const QString language : {"en", "uk"}) {
        // The technicians' list has an empty entry and a space before the name, and the name must
        // still be offered as it is.
        support::seed_profile({{Language, language}, {ToothSystem, "ISO"}, {Technicians, "Anna,, " + name}});
        open_page();
        screenshots("outlays");
        unfold("outlay_display");
        unfold("salary_display");
        driver.choose("tech_dropdown", name);
        // 12 times 1250.50 is 15006, and 10 % of 123456.70 for the job without a price is
        // 12345.67.
        EXPECT_EQ(salary(), "27351.67");
        screenshots("outlays_unfolded");
        driver.click("details_btn");
        screenshots("work_details");
        driver.click("close_btn");
    }
}

} // namespace
