/*
 * Drives the buttons of the history page and checks three results of each action: what the
 * database stores, what the page shows and which documents were opened. The tests start from the
 * six invoices that the `History` fixture seeds, and John Doe's, the newest, is the first row that
 * an unindexed name such as "view_btn" reaches. Failures are staged by renaming a table, locking
 * the database or storing an amount that is no number. `stored` reads the database past the page,
 * while `reported` reads a generated PDF.
 */
#include "database/connection.h"
#include "history.h"
#include "support/held_open.h"
#include "support/pdf.h"
#include "support/sql.h"

#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>

namespace {

using support::history_sql;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// "$ 1 687" and "+$ 1 007.50" as numbers.
double amount_of(QString text)
{
    // A minus sign stays in the text, and text that is no number gives 0.
    return text.remove(QRegularExpression("[$+ ]")).toDouble();
}

/// The amount that follows a label of the report.
double reported(const std::string& report, const QString& label)
{
    // The label is escaped so that it matches literally. Two decimals are required, which marks
    // the end of an amount whose thousands are set apart by spaces.
    const QRegularExpression amount(QRegularExpression::escape(label) + R"( ([-+]?\$ [\d ]*\d\.\d\d))");
    const QRegularExpressionMatch match = amount.match(QString::fromStdString(report));
    EXPECT_TRUE(match.hasMatch()) << label.toStdString();
    // The sign is dropped, so callers compare magnitudes. Without a match the captured text is
    // empty and the result is 0, after the expectation above has already failed.
    return amount_of(match.captured(1).remove('-'));
}

QString stored(const QString& column)
{
    // Columns come back joined by "|" within a row, and the comma would separate several rows of
    // the same patient.
    return history_sql("SELECT " + column + " FROM invoices WHERE patient = 'John Doe'").join(',');
}

TEST_F(History, ThePaidBoxAlwaysShowsWhatIsStored)
{
    const auto expect_paid = [this](bool paid) {
        EXPECT_EQ(stored("paid"), QString::number(paid));
        EXPECT_EQ(driver.property("paid_cb", "ticked"), paid);
    };
    open_history();
    driver.click("paid_cb");
    screenshots("paid_question");
    // Leaving the question unanswered must change neither the database nor the box.
    driver.click_outside_dialog();
    expect_paid(false);

    driver.click("paid_cb");
    EXPECT_EQ(driver.text("dialog_body"), "Do you really want to mark this as PAID?");
    driver.click("paid_status_dlg/accept_btn");
    expect_paid(true);
    // The paid card grows by John Doe's 340, from 1 007.50 to 1 347.50.
    EXPECT_EQ(driver.text("paid_card/amount"), "$ 1 347.50");

    driver.click("paid_cb");
    break_history("invoices");
    driver.click("accept_btn");
    // The table has to be back before `expect_paid`, which reads `paid` from it.
    repair_history("invoices");
    expect_snack(page.t("db_error"), "red");
    expect_paid(true);

    // The write succeeds, and the refresh after it fails.
    break_history("outlays");
    driver.click("paid_cb");
    driver.click("accept_btn");
    // The box has to follow the stored value even though no fresh listing arrived to set it.
    expect_paid(false);
}

TEST_F(History, ARightClickOnTheNumberMarksTheInvoiceDeliveredAndReturnsItToWork)
{
    open_history();
    driver.click("invoice_num");
    // The left button must not ask anything; the question belongs to the right one.
    EXPECT_FALSE(driver.shows("delivery_ctx"));

    driver.click("invoice_num", Qt::RightButton);
    screenshots("delivery_question");
    EXPECT_EQ(driver.text("dialog_body"), "Mark invoice #260305090000 as DELIVERED?");
    driver.click("delivery_ctx/accept_btn");
    expect_snack("Інвойс #260305090000 відмічено як ЗДАНО!", "green700");
    // Nothing follows the "|": the mark is a flag of its own and leaves the delivery date empty.
    EXPECT_EQ(stored("is_delivered, date_delivered"), "1|");
    EXPECT_EQ(driver.property("row", "fill"), driver.palette("blue_grey100"));

    driver.click("invoice_num", Qt::RightButton);
    driver.click("accept_btn");
    expect_snack("Інвойс #260305090000 повернуто в роботу!", "orange700");
    EXPECT_EQ(stored("is_delivered"), "0");
}

TEST_F(History, DeletingAnInvoiceTakesItsChildrenAlong)
{
    // One row with the three counts, read as "items|jobs|numbers".
    const QString children =
        R"sql(SELECT (SELECT COUNT(*) FROM invoice_items), (SELECT COUNT(*) FROM technician_jobs),
                                          (SELECT COUNT(*) FROM internal_numbers))sql";
    open_history();
    driver.click("internal_btn");
    driver.click("delete_btn");
    driver.click("cancel_btn");
    // Cancelling keeps everything. John Doe owns two of the twelve items, both jobs and the one
    // internal number, so each of the three tables has something to lose below.
    EXPECT_THAT(history_sql(children), ElementsAre("12|2|1"));

    driver.click("delete_btn");
    driver.click("del_invoice_dlg/accept_btn");
    expect_snack("Invoice successfully deleted", "green700");
    EXPECT_THAT(history_sql(children), ElementsAre("10|0|0"));
    EXPECT_THAT(patients(), ElementsAre("Іван", "Mary", "Rita", "Paul"));
    // Of the debt of 1 687, his 340 is gone.
    EXPECT_EQ(driver.text("debt_card/amount"), "$ 1 347");
}

TEST_F(History, TabWalksThroughTheRowsInOrderAndInSight)
{
    // The sixty share one minute, and the later inserted comes first. The notes count down as the
    // ids go up, so the note of a row is its place from the top: "1" in the first row, "2" in the
    // second.
    history_sql(R"sql(WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 60)
                      INSERT INTO invoices (date, notes) SELECT '2026-03-20 10:00', 61 - n FROM numbers)sql");
    open_history();
    driver.resize(1100, 700);
    const auto walk = [this](Qt::Key key, int steps) {
        for (int step = 0; step < steps; ++step) {
            driver.press(key);
            // `mapToScene({})` gives the top left corner of the focused item, so the page must
            // have scrolled the item into the window after every key.
            ASSERT_TRUE(QRectF(0, 0, 1100, 700).contains(page.window().activeFocusItem()->mapToScene({})));
        }
    };

    constexpr int kControlsInARow = 7;

    driver.click("view_btn");
    walk(Qt::Key_Tab, 11 * kControlsInARow);
    // Tab went eleven rows down from the first view button. Nine rows back is the third row, and
    // two controls before its view button is its notes button, hence "3".
    walk(Qt::Key_Backtab, 9 * kControlsInARow + 2);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(driver.text("notes_dlg/dialog_body"), "3");
    driver.press(Qt::Key_Escape);

    // Backwards from the top of the page, the button under the last row comes first.
    driver.find("back_btn").forceActiveFocus();
    // One step reaches the button under the rows and five more reach the notes button of the last
    // row, the fiftieth, since the first page holds fifty.
    walk(Qt::Key_Backtab, 6);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(driver.text("notes_dlg/dialog_body"), "50");
}

TEST_F(History, ARowThatHasGoneTakesNoKey)
{
    open_history();
    // Paul Gone's invoice is the last of the five rows. Opening it counts as the one document
    // expected at the end.
    driver.click("row[4]/view_btn");
    history_sql("DELETE FROM invoices WHERE patient = 'Paul Gone'");
    // Calling `clicked` directly reloads the listing without a mouse press, so the press itself
    // cannot move the focus away from the row that disappears.
    QMetaObject::invokeMethod(&driver.find("total_card"), "clicked");
    driver.settle();
    driver.press(Qt::Key_Return);
    EXPECT_EQ(lab.opened().size(), 1);
}

TEST_F(History, ShowsTheNotesAndTheTechniciansShares)
{
    // The job now differs from what was seeded, "Casting", which tells below where the dialog got
    // its text.
    history_sql("UPDATE technician_jobs SET process = 'Pressing' WHERE tech_name = 'Ivan'");
    open_history();
    const auto look = [this](const QString& button, const QString& content) {
        driver.click(button);
        const QString text = driver.text(content);
        driver.press(Qt::Key_Escape);
        return text;
    };

    // The markup is shown as typed and not rendered.
    EXPECT_EQ(look("row[0]/notes_btn", "notes_dlg/dialog_body"), "Call <b>first</b>");
    EXPECT_EQ(look("row[1]/notes_btn", "notes_dlg/dialog_body"), "Not specified");
    EXPECT_EQ(look("row[0]/technician_btn", "tech_details_dlg/row[1]"), "Ivan Pressing x1");
    EXPECT_EQ(look("row[1]/technician_btn", "tech_details_dlg/row"), "Anna Повний інвойс x1");
    // Rita Due's invoice names no technician, so there are no shares to show.
    EXPECT_FALSE(driver.shows("row[3]/technician_btn"));

    break_history("technician_jobs");
    // When the jobs cannot be read, the dialog falls back on the shares as they were seeded, held
    // outside `technician_jobs`.
    EXPECT_EQ(look("row[0]/technician_btn", "tech_details_dlg/row[1]"), "Ivan Casting x1");
}

TEST_F(History, OpensTheInvoiceTheSheetAndTheReportOncePerDoubleClick)
{
    open_history();
    driver.double_click("view_btn");
    driver.slow_double_click("internal_btn");
    // Narrows the report to unpaid invoices: Mary Smith is listed and Rita Due, who has paid, is
    // not.
    driver.click("debt_card");
    driver.slow_double_click("generate_report_btn");

    const QStringList opened = lab.opened();
    ASSERT_THAT(opened, ElementsAre(lab.path("Temp/Invoice_260305090000.pdf"),
                                    lab.path("Temp/Invoice_Internal_260305090000.pdf"),
                                    lab.path("Temp/Invoice_Report_143000.pdf")));
    EXPECT_THAT(support::pdf_text(opened[0]), AllOf(HasSubstr("JOHN DOE"), HasSubstr("340.00")));
    // The internal sheet names the work but not the price.
    EXPECT_THAT(support::pdf_text(opened[1]), AllOf(HasSubstr("Casting"), Not(HasSubstr("340"))));
    EXPECT_THAT(support::pdf_text(opened[2]), AllOf(HasSubstr("Mary Smith"), Not(HasSubstr("Rita Due"))));
}

TEST_F(History, ADocumentOpensAlsoWhenTheUserHasLeftMeanwhile)
{
    open_history();
    {
        // While the lock is held, neither document can be read. It has to end with this block,
        // before the wait below, or the documents would never open.
        const auto held = database::lock_database(config::paths().DB_HISTORY_PATH);
        driver.click_without_waiting("view_btn");
        driver.click_without_waiting("internal_btn");
        driver.click_without_waiting("back_btn");
        ASSERT_FALSE(driver.shows("history_table"));
    }
    driver.wait_until("both documents to open", [this] { return lab.opened().size() == 2; });
    EXPECT_THAT(lab.opened(), ElementsAre(lab.path("Temp/Invoice_260305090000.pdf"),
                                          lab.path("Temp/Invoice_Internal_260305090000.pdf")));
}

TEST_F(History, ADocumentThatFailsIsReportedAndNotOpened)
{
    open_history();
    const QString in_a_folders_place = config::get_temp_pdf_path("260305090000");
    // A folder at the path of the PDF makes writing the file fail.
    QDir().mkpath(in_a_folders_place);
    driver.click("view_btn");
    EXPECT_THAT(driver.snack().toStdString(),
                testing::StartsWith("Помилка створення PDF: "
                                    + QDir::toNativeSeparators(in_a_folders_place).toStdString() + ": "));
    const support::HeldOpen held(config::get_temp_pdf_path("Report_143000"));
    // Where an open file does not keep others from writing it, there is nothing to report, and the
    // step is left out.
    if (held.holds()) {
        driver.click("generate_report_btn");
        expect_snack("Будь ласка, закрийте попередній PDF файл перед генерацією нового!", "red600");
    }

    break_history("invoices");
    break_history("invoice_items");
    for (const QString button : {"view_btn", "internal_btn", "generate_report_btn", "edit_btn"}) {
        driver.click(button);
        expect_snack(page.t("db_error"), "red");
    }
    EXPECT_THAT(lab.opened(), ElementsAre());
    // A failed read must not leave the edit form with half an invoice.
    EXPECT_FALSE(page.edit_invoice_data);
}

TEST_F(History, AnInvoiceWithAnAmountThatIsNoNumberIsNotPrinted)
{
    open_history();
    // Read as 0, either would be printed as none.
    for (const QString column : {"discount", "expenses"}) {
        // Clears both columns first, so that in the second pass the infinite discount of the first
        // cannot be the reason for the refusal.
        history_sql("UPDATE invoices SET discount = 0, expenses = 0");
        history_sql("UPDATE invoices SET " + column + " = ? WHERE patient = 'John Doe'", {HUGE_VAL});
        driver.click("view_btn");
        expect_snack(page.t("db_error"), "red");
    }
    EXPECT_THAT(lab.opened(), ElementsAre());
}

TEST_F(History, AReportOfAnInvoiceWithAnAmountThatIsNoNumberIsRefusedAndNamesIt)
{
    open_history();
    // Read as 0, the total would be listed and summed as 0.00, and the discount left out.
    history_sql("UPDATE invoices SET total = 'abc' WHERE patient = 'Mary Smith'");
    driver.click("generate_report_btn");
    expect_snack("An amount of invoice 260303090000 is not a number", "red");

    // Mary Smith's total is restored first, or her invoice could be named again instead of the one
    // with the bad discount.
    history_sql("UPDATE invoices SET total = 1347 WHERE patient = 'Mary Smith'");
    history_sql("UPDATE invoices SET discount = ? WHERE patient = 'Іван Мельник-Добровольський'",
                {std::nan("")});
    driver.click("generate_report_btn");
    expect_snack("An amount of invoice 260304090000 is not a number", "red");
    EXPECT_THAT(lab.opened(), ElementsAre());

    // An invoice that the report does not list holds up nothing.
    driver.click("debt_card");
    driver.click("generate_report_btn");
    EXPECT_THAT(lab.opened(), ElementsAre(lab.path("Temp/Invoice_Report_143000.pdf")));
}

TEST_F(History, TheReportSumsWhatTheCardsShow)
{
    open_history();
    for (const bool all_time : {false, true}) {
        SCOPED_TRACE(all_time ? "all time" : "this month");
        if (all_time)
            driver.click("search_all_time_cb");
        driver.click("generate_report_btn");
        ASSERT_FALSE(lab.opened().isEmpty());
        const std::string report = support::pdf_text(lab.opened().last());
        const QStringList shown = cards();
        EXPECT_EQ(reported(report, "TOTAL PAID:"), amount_of(shown[0]));
        EXPECT_EQ(reported(report, "TOTAL DEBT:"), amount_of(shown[1]));
        EXPECT_EQ(reported(report, "TOTAL EXTRA:"), amount_of(shown[3]) - amount_of(shown[2]));
        // The total card is no match for the grand total, because it has the outlays taken off: 2
        // 594.25 against 1 007.50 + 1 687 = 2 694.50 for the month.
        EXPECT_EQ(reported(report, "GRAND TOTAL:"), amount_of(shown[0]) + amount_of(shown[1]));
    }
}

TEST_F(History, AnEditedInvoiceIsSavedBackInItsPlace)
{
    const QString kept = "id, invoice_num, date, total, technician, tech_data, notes";
    // Taken before the edit, since `stored` looks for John Doe and finds nothing once the patient
    // is renamed.
    const QString before = stored(kept);
    support::seed_clinic();
    support::seed_processes();
    // Starts the whole program rather than the page alone, because editing leads to the invoice
    // form and back.
    start();
    driver.click("lbl_history");
    driver.click("edit_btn");
    EXPECT_EQ(driver.text("patient_input"), "John Doe");

    driver.fill("patient_input", "Jack Doe");
    driver.click("btn_save_only");
    driver.press(Qt::Key_Escape);
    driver.click("lbl_history");

    EXPECT_THAT(patients(), ElementsAre("Jack", "Іван", "Mary", "Rita", "Paul"));
    // The same id and date show that the row was updated and not replaced by a new one.
    EXPECT_THAT(history_sql("SELECT " + kept + " FROM invoices WHERE patient = 'Jack Doe'"),
                ElementsAre(before));
}

} // namespace
