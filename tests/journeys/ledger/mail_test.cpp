/*
 * Clicks the mail and report buttons of the history page while a mail server runs inside the test,
 * then compares what the dialogs said, what the server received and what the database and the
 * icons show. The fixture puts the server's account into the profile before the page opens. Tests
 * about work under way hold the server first, click without waiting, then release the server and
 * settle the driver before they read any result.
 */
#include "history.h"
#include "ledger/ledger.h"
#include "support/mail_server.h"
#include "support/pdf.h"
#include "support/sql.h"

#include <QDir>

#include <cmath>

namespace {

using support::MailServer;
using testing::HasSubstr;

/// A base of its own, because the server must run before the laboratory that trusts it is made.
struct WithServer {
    MailServer server;
};

// Bases are built in the order listed and destroyed in reverse, so WithServer has to stay first:
// History's constructor argument already calls the server.
class HistoryMail : protected WithServer, public History {
protected:
    HistoryMail()
        : History(server.trusted())
    {
        support::seed_profile(server.account());
        open_history();
    }

    /// What the dialog said, once it has been closed.
    QStringList dismiss(const QString& tag)
    {
        // The texts are read before the click closes the dialog. The title comes first, so callers
        // can use first() for the title and last() for the end of the body.
        const QStringList said = driver.texts(tag + "/dialog_title") + driver.texts(tag + "/dialog_body");
        driver.click("accept_btn");
        return said;
    }

    // Mary Smith's invoice is marked as sent from the start, so a test in which no invoice goes
    // out still expects her name here.
    static QStringList sent_patients()
    {
        return support::history_sql("SELECT patient FROM invoices WHERE is_sent ORDER BY id");
    }

    QString mail_icon() { return driver.property("mail_btn", "icon_name").toString(); }

    // Called while the server holds a message, hence the click that does not wait. The check that
    // the table has gone shows that the rows found afterwards belong to the new view.
    void leave_and_come_back()
    {
        driver.click_without_waiting("back_btn");
        ASSERT_FALSE(driver.shows("history_table"));
        page.set_top_view(ledger::get_ledger(page));
        driver.find("history_table/row");
    }

    const QStringList invoice_sent{"Success", "Invoice #260305090000 sent to adams@clinic.test"};
};

// A double click has to produce one message. The invoice PDF prints the patient in capitals,
// although the database holds "John Doe".
TEST_F(HistoryMail, AnInvoiceIsSentOnceAndAgainOnlyAfterAQuestion)
{
    driver.double_click("mail_btn");
    screenshots("invoice_sent");
    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);
    ASSERT_EQ(server.received().size(), 1);
    const support::ReceivedMail mail = server.received().first();
    EXPECT_EQ(mail.recipients, QStringList{"adams@clinic.test"});
    EXPECT_THAT(support::pdf_text(mail.attachment_path), HasSubstr("JOHN DOE"));
    EXPECT_EQ(sent_patients(), (QStringList{"Mary Smith", "John Doe"}));
    EXPECT_EQ(mail_icon(), "mark_email_read");

    // The invoice is marked by now, so the button asks first. Cancelling leaves the count at 1;
    // accepting raises it to 2, and the accept_btn inside dismiss() then closes the result dialog,
    // not the question.
    driver.click("mail_btn");
    driver.click("cancel_btn");
    EXPECT_EQ(server.received().size(), 1);

    driver.click("mail_btn");
    driver.click("accept_btn");
    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);
    EXPECT_EQ(server.received().size(), 2);
}

TEST_F(HistoryMail, AnInvoiceUnderWayStaysSoWhenThePageIsOpenedAgain)
{
    // The hold must come before the click, or the mail could be finished before the page is left.
    server.hold();
    driver.click_without_waiting("mail_btn");
    driver.wait_until("the message", [this] { return server.is_holding_a_message(); });
    leave_and_come_back();
    EXPECT_EQ(mail_icon(), "hourglass_empty");
    // This click falls on an invoice still being sent and must do nothing. Connections are counted
    // below, so even a second attempt that delivered no message would show.
    driver.click_without_waiting("mail_btn");

    server.release();
    driver.settle();
    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);
    EXPECT_EQ(server.connection_count(), 1);
    EXPECT_EQ(mail_icon(), "mark_email_read");
}

// In the listing behind total_card, row[0] is John Doe and row[3] is Rita Due, whose address is
// spoilt here.
TEST_F(HistoryMail, OneMailsSuccessDoesNotHideAnothersFailure)
{
    support::history_sql("UPDATE invoices SET doctor_email = 'no address' WHERE patient = 'Rita Due'");
    driver.click("total_card");
    server.hold();
    driver.click_without_waiting("row[0]/mail_btn");
    driver.click_without_waiting("row[3]/mail_btn");
    // John Doe's mail is still held, so the dialog found here is the failure. The success opens
    // later and on top, which is why it is dismissed first.
    driver.find("email_hist_dlg");
    server.release();
    driver.settle();

    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);
    EXPECT_EQ(dismiss("email_hist_dlg").first(), "Delivery Failed");
}

// Both invoices get number 7 and so the same attachment name, and both are under way together. A
// document stored or looked up by number alone could reach the wrong doctor.
TEST_F(HistoryMail, TwoInvoicesOfOneNumberEachCarryTheirOwnDocument)
{
    support::history_sql("UPDATE invoices SET invoice_num = '7'");
    support::history_sql("UPDATE invoices SET doctor_email = 'due@clinic.test' WHERE patient = 'Rita Due'");
    driver.click("total_card");
    server.hold();
    driver.click_without_waiting("row[0]/mail_btn");
    driver.click_without_waiting("row[3]/mail_btn");
    driver.wait_until("a message", [this] { return server.is_holding_a_message(); });
    server.release();
    driver.settle();

    ASSERT_EQ(server.received().size(), 2);
    // The order of arrival is not fixed, so each message is matched to its patient by its
    // recipient.
    for (const support::ReceivedMail& mail : server.received()) {
        EXPECT_EQ(mail.attachment_name, "Invoice_7.pdf");
        EXPECT_THAT(support::pdf_text(mail.attachment_path),
                    HasSubstr(mail.to == "due@clinic.test" ? "RITA DUE" : "JOHN DOE"));
    }
}

// The trigger makes the update that marks the invoice fail after the server has accepted the mail.
// The user must see both the database error and the success.
TEST_F(HistoryMail, AnAcceptedInvoiceIsASuccessWhateverTheDatabaseDoes)
{
    support::history_sql(
        "CREATE TRIGGER stuck BEFORE UPDATE ON invoices BEGIN SELECT RAISE(FAIL, 'stuck'); END");
    driver.click("mail_btn");
    expect_snack(page.t("db_error"), "red");
    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);

    // The first mail left the invoice unmarked, so the next click sends without a question. With
    // the trigger gone the mark is stored, and the broken outlays table must not keep the icon
    // from changing.
    support::history_sql("DROP TRIGGER stuck");
    break_history("outlays");
    driver.click("mail_btn");
    expect_snack(page.t("db_error"), "red");
    EXPECT_EQ(dismiss("email_hist_dlg"), invoice_sent);
    EXPECT_EQ(mail_icon(), "mark_email_read");
}

TEST_F(HistoryMail, AnInvoiceThatCannotGoIsNotMarked)
{
    driver.click("row[1]/mail_btn");
    EXPECT_EQ(dismiss("email_hist_dlg").last(), "Doctor Олена Коваленко does not have an email address.");

    server.set_fault(MailServer::Fault::RefusesLogin);
    driver.click("mail_btn");
    screenshots("invoice_failed");
    EXPECT_EQ(dismiss("email_hist_dlg"), (QStringList{"Delivery Failed", page.t("error_auth_failed")}));

    // The fault is lifted so that the broken items table is the one cause of the next failure.
    server.set_fault(MailServer::Fault::None);
    break_history("invoice_items");
    driver.click("mail_btn");
    EXPECT_EQ(dismiss("email_hist_dlg").first(), "System Error");

    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(sent_patients(), QStringList{"Mary Smith"});
    EXPECT_EQ(mail_icon(), "mail_outline");
}

TEST_F(HistoryMail, TheReportGoesOnceToTheOnlyDoctor)
{
    driver.click("debt_card");
    server.hold();
    driver.click_without_waiting("send_report_btn");
    driver.wait_until("the message", [this] { return server.is_holding_a_message(); });
    leave_and_come_back();
    // The reopened page needs debt_card again before the report buttons can be tried. Neither
    // button may start a second report: one mail arrives and no document is opened.
    for (const QString button : {"debt_card", "send_report_btn", "generate_report_btn"})
        driver.click_without_waiting(button);
    server.release();
    driver.settle();

    EXPECT_EQ(dismiss("report_dlg"), (QStringList{"Success", "Report sent successfully!"}));
    ASSERT_EQ(server.received().size(), 1);
    const support::ReceivedMail mail = server.received().first();
    EXPECT_EQ(mail.recipients, QStringList{"adams@clinic.test"});
    EXPECT_THAT(support::pdf_text(mail.attachment_path),
                testing::AllOf(HasSubstr("John Doe"), HasSubstr("Mary Smith"), Not(HasSubstr("Rita Due"))));
    // John Doe is in the report, yet his invoice stays unmarked: sending a report does not count
    // as sending its invoices.
    EXPECT_EQ(sent_patients(), QStringList{"Mary Smith"});
    EXPECT_TRUE(lab.opened().isEmpty());
}

// HUGE_VAL is infinity. The refusal has to name the invoice and come before any connection is
// made.
TEST_F(HistoryMail, NoReportGoesWithAnInvoiceWhoseAmountIsNoNumber)
{
    // Left out, the discount would make the debt on the statement larger than the cards' debt.
    support::history_sql("UPDATE invoices SET discount = ? WHERE patient = 'Mary Smith'", {HUGE_VAL});
    driver.click("debt_card");
    driver.click("send_report_btn");
    expect_snack("An amount of invoice 260303090000 is not a number", "red");
    EXPECT_EQ(server.connection_count(), 0);
}

// The database is changed behind the page, so the listing on screen is out of date at the click.
// The click must bring the table up to date and send nothing.
TEST_F(HistoryMail, NoReportGoesWhenTheInvoicesAreNoLongerThatDoctors)
{
    driver.click("surcharge_card");
    support::history_sql("UPDATE invoices SET doctor = 'Dr. Brown' WHERE patient = 'Mary Smith'");
    driver.click("send_report_btn");
    EXPECT_EQ(driver.texts("row").at(3), "Dr. Brown");

    // The button is clicked before the cleared search has been applied.
    driver.click("total_card");
    // Searching for "john" narrows the table to one doctor. Once the search is cleared all five
    // patients return and the button has to disappear.
    search("john");
    driver.fill("search_field", "");
    driver.click("send_report_btn");
    EXPECT_EQ(patients().size(), 5);
    EXPECT_FALSE(driver.shows("send_report_btn"));
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(HistoryMail, AReportThatCannotGoSaysWhy)
{
    driver.click("discount_card");
    driver.click("send_report_btn");
    EXPECT_EQ(dismiss("report_dlg").last(), "Doctor Олена Коваленко does not have a valid email address.");

    driver.click("debt_card");
    server.set_fault(MailServer::Fault::RefusesMessage);
    driver.click("send_report_btn");
    screenshots("report_failed");
    // Just the title and the first line of the body are compared; what follows them is left open.
    EXPECT_EQ(dismiss("report_dlg").first(2),
              (QStringList{"Delivery Failed", "Could not send the report PDF:"}));

    // A directory standing where the PDF should be written makes the writing fail. The old folder
    // is removed first, because a file of that name would stop mkpath.
    QDir(config::paths().TEMP_DIR).removeRecursively();
    QDir().mkpath(config::get_temp_pdf_path("Report_143000"));
    driver.click("send_report_btn");
    EXPECT_EQ(driver.snack_color(), driver.palette("red600"));
    // The one connection belongs to the refused message; the missing address and the unwritable
    // PDF must fail before the server is reached.
    EXPECT_EQ(server.connection_count(), 1);
}

} // namespace
