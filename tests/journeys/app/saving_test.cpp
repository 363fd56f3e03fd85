/*
 * Saves invoices through the three buttons of the page (store only, store and open the PDF, store
 * and mail it) and compares what the user is told with what reached the database, the opened files
 * and the mail server. The fixture starts a mail server, then the laboratory, then the program,
 * and the tests act only after that. Much of it concerns saves that fail halfway: either nothing
 * is stored and the page stays as it was, or one invoice is stored and a retry continues it under
 * the same number.
 */
#include "daybook/history.h"
#include "invoice_journey.h"
#include "support/full_disk.h"
#include "support/held_open.h"
#include "support/mail_server.h"
#include "support/pdf.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

namespace {

using support::history_sql;
using support::MailServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The server must run before the laboratory is told to trust it.
struct WithMailServer {
    MailServer server;
};

// Bases are built in the order listed, so the server exists when `server.trusted()` is evaluated,
// and it is destroyed only after the program's side is gone.
class Saving : protected WithMailServer, public InvoiceJourney {
protected:
    Saving()
        : InvoiceJourney(server.trusted())
    {
        // The base has already seeded a profile without this account, so it is seeded again here,
        // before the program starts.
        support::seed_profile(server.account());
        start();
    }

    // One string for each row, its columns joined by "|". An unsent invoice of 300 reads
    // "260305143000|John Doe|300.0|0".
    static QStringList invoices()
    {
        return history_sql("SELECT invoice_num, patient, total, is_sent FROM invoices");
    }

    QStringList dismiss(const QString& dialog)
    {
        // Read before the click, since accepting closes the dialog.
        const QStringList texts = driver.texts(dialog);
        driver.click("accept_btn");
        return texts;
    }
};

TEST_F(Saving, StoresWhatThePageShowsOnceAndClearsIt)
{
    driver.choose("doctor_selector", "Dr. Brown");
    mark({30});
    // The type counts for teeth marked from here on: 30 is stored as "C", while 3 and 4, which
    // `compose` marks next, are stored as "i". All three go into the one Crown item.
    driver.click("type_i");
    compose();
    add("Repair — $ 40");
    driver.fill("discount_input", "10%");
    // Stored as 25.0: neither the comma nor the letter counts.
    driver.fill("expenses_input", "2,5x");
    driver.fill("notes_input", "Rush");
    driver.pick_date("btn_delivered", {2026, 3, 20});
    // The distribution takes the place of Anna, whom `compose` chose, so the only job stored is
    // Ivan's.
    driver.choose("technician_dropdown", "🛠 Distribute work...");
    driver.choose("tech_dd", "Ivan");
    driver.choose("proc_dd", "Casting");
    driver.click("accept_btn");

    // The second click must not store a second invoice; the query below expects exactly one row.
    driver.double_click("btn_save_only");
    screenshots("saved");
    EXPECT_THAT(dismiss("save_action_dlg"), testing::Contains("Saved to database successfully!"));
    // Three crowns at 150 and a repair at 40 make 490; 10% of that is 49, which leaves 441. The
    // expenses do not change the total.
    EXPECT_THAT(
        history_sql("SELECT clinic, address, doctor, doctor_email, patient, total, discount, expenses, "
                    "technician, notes, currency, date_received, date_delivered FROM invoices"),
        ElementsAre("Smile Clinic|1 Main St|Dr. Brown|brown@clinic.test|John Doe|441.0|49.0|25.0|"
                    "Ivan (Casting x1 @12.5)|Rush|$||20.03.2026"));
    EXPECT_THAT(
        history_sql("SELECT work_type, tooth_numbers, quantity, total_item, teeth_dict FROM invoice_items"),
        ElementsAre(R"(Crown|3-4, 30|3|450.0|{"3": "i", "4": "i", "30": "C"})", "Repair||1|40.0|{}"));
    EXPECT_THAT(history_sql("SELECT tech_name, process, qty, price FROM technician_jobs"),
                ElementsAre("Ivan|Casting|1|12.5"));
    EXPECT_EQ(driver.snack(), "");

    // A total of exactly 300 in a new row shows that no item, discount or invoice number was left
    // over from the first save.
    compose();
    driver.click("btn_save_only");
    EXPECT_THAT(history_sql("SELECT total FROM invoices"), ElementsAre("441.0", "300.0"));
}

TEST_F(Saving, AnIncompleteInvoiceIsNotStored)
{
    // The checks come in a fixed order: items, then technician, then, for mailing only, the
    // doctor's address. Each step below mends one lack to reach the next message.
    driver.click("btn_save_only");
    EXPECT_THAT(dismiss("error_dlg"), testing::Contains("Please add items to the invoice!"));

    driver.choose("clinic_dropdown", "Uptown Dental");
    driver.choose("doctor_selector", "Dr. Zane");
    driver.click("btn_add_item");
    driver.click("btn_save_open");
    EXPECT_THAT(dismiss("error_dlg"), testing::Contains("Please select a dental technician!"));

    driver.choose("technician_dropdown", "Ivan");
    driver.click("btn_save_send");
    EXPECT_THAT(dismiss("email_action_dlg").join(' ').toStdString(),
                HasSubstr("Doctor 'Dr. Zane' does not have"));
    EXPECT_THAT(invoices(), IsEmpty());

    // Without mailing, the missing address is no obstacle. It is stored as empty, and the patient
    // left blank becomes "N/A".
    driver.click("btn_save_only");
    EXPECT_THAT(history_sql("SELECT doctor_email, patient FROM invoices"), ElementsAre("|N/A"));
}

TEST_F(Saving, AnAmountBeyondTheLargestNumberIsNotStored)
{
    // Stored before such pay was refused: two units at the largest price earn more than any number.
    const auto stored = support::seed_invoice(
        support::distributed(support::sample_draft(), {{"Anna", "Milling", "2", 1e308}}));
    // The invoice is handed over before the page is opened, which then shows it for editing. Its
    // pay of 2 x 1e308 exceeds the largest double, about 1.8e308.
    page.edit_invoice_data = {stored, daybook::get_invoice_items(stored.id),
                              records::distribution_from_json(stored.tech_data)};
    page.go(ui::routes::kInvoice);
    driver.settle();
    // Taken after the page has settled, so that a change made by merely opening the invoice is not
    // blamed on the buttons.
    const QStringList before =
        history_sql("SELECT * FROM invoices") + history_sql("SELECT * FROM technician_jobs");

    for (const QString button : {"btn_save_only", "btn_save_open", "btn_save_send"}) {
        driver.click(button);
        EXPECT_EQ(driver.snack(),
                  "An amount is too large to be stored. Please check the prices and quantities.");
        EXPECT_EQ(driver.snack_color(), driver.palette("red"));
    }
    EXPECT_EQ(history_sql("SELECT * FROM invoices") + history_sql("SELECT * FROM technician_jobs"), before);
    EXPECT_THAT(lab.opened(), IsEmpty());
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(Saving, AFailedStoreKeepsThePage)
{
    compose();
    // The items are refused, not the invoice, so the empty table at the end also shows that no
    // invoice is left without its items.
    refuse("INSERT ON invoice_items");
    const QStringList shown = driver.texts("calculator_content");
    for (const QString button : {"btn_save_only", "btn_save_send", "btn_save_open"}) {
        driver.click(button);
        EXPECT_EQ(driver.snack(), "Error during save: refused");
        EXPECT_EQ(driver.texts("calculator_content"), shown);
    }
    EXPECT_THAT(invoices(), IsEmpty());
    EXPECT_THAT(lab.opened(), IsEmpty());
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(Saving, ASaveIntoADatabaseThatMayOnlyBeReadNamesTheFile)
{
    compose();
    const support::HeldOpen history(config::paths().DB_HISTORY_PATH);
    const support::HeldOpen directory(config::paths().DB_PATH);
    // Both files must really be held, because the invoice goes into the history and the settings
    // go into the directory, and each failure has to name its own file.
    if (!history.holds() || !directory.holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";
    const auto refused = [](const QString& path) {
        return "Error during save: Cannot write the file " + QDir::toNativeSeparators(path);
    };

    for (const QString button : {"btn_save_only", "btn_save_send", "btn_save_open"}) {
        driver.click(button);
        EXPECT_EQ(driver.snack(), refused(config::paths().DB_HISTORY_PATH));
    }
    save_settings("€", "English", "ISO/FDI (18-48)");
    EXPECT_EQ(driver.snack(), refused(config::paths().DB_PATH));
    EXPECT_THAT(invoices(), IsEmpty());
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(Saving, ThePdfIsOpenedAndOneThatIsHeldOpenCostsNoSecondInvoice)
{
    const QString pdf = config::get_temp_pdf_path("260305143000");
    // A folder in the place of the PDF makes writing it fail, although the invoice itself can be
    // stored.
    QDir().mkpath(pdf);
    compose();
    driver.fill("discount_input", "25");
    driver.fill("notes_input", "Handle with care");
    driver.click("btn_save_open");
    EXPECT_THAT(driver.snack().toStdString(),
                testing::StartsWith("Error: " + QDir::toNativeSeparators(pdf).toStdString() + ": "));

    QDir().rmdir(pdf);
    {
        // Held only within this block, so that the last attempt finds the file free. Where the
        // system cannot hold it, just this step is left out.
        const support::HeldOpen held(pdf);
        if (held.holds()) {
            driver.click("btn_save_open");
            EXPECT_EQ(driver.snack(), "Будь ласка, закрийте PDF файл перед генерацією нового!");
        }
    }
    // A minute later a fresh number would differ, so the single row with the old number shows that
    // the retry continued the stored invoice. Its total is 300 - 25 = 275.
    lab.set_now(config::now().addSecs(60));
    // Notes are printed only when this box is ticked; the mailed PDF in a later test goes without
    // them.
    driver.click("include_notes_cb");
    driver.double_click("btn_save_open");
    EXPECT_EQ(driver.snack(), "Success");
    EXPECT_THAT(invoices(), ElementsAre("260305143000|John Doe|275.0|0"));
    EXPECT_THAT(lab.opened(), ElementsAre(pdf));
    EXPECT_THAT(support::pdf_text(pdf),
                AllOf(HasSubstr("260305143000"), HasSubstr("JOHN DOE"), HasSubstr("25.00"),
                      HasSubstr("275.00"), HasSubstr("Handle with care")));
    EXPECT_EQ(driver.count("item_row"), 0);
}

TEST_F(Saving, APdfThatTheDiskCannotHoldIsReportedWithItsCause)
{
    // A picture of noise, which no compression makes smaller, makes the document larger than the room left.
    QImage noise(600, 600, QImage::Format_RGB32);
    // A fixed seed gives the same picture on each run. Its 600 x 600 pixels of three colour bytes
    // are 1,080,000 bytes, well over the 300,000 allowed below.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    }
    ASSERT_TRUE(noise.save(lab.path("mycode.png")));
    compose();
    {
        const support::FullDisk full(300'000);
        driver.click("btn_save_open");
    }
    const QString pdf = QDir::toNativeSeparators(config::get_temp_pdf_path("260305143000"));
    // EFBIG is the error of a file that outgrows its size limit, which is how the full disk is
    // imitated here; a disk that is really full gives ENOSPC.
    EXPECT_EQ(driver.snack(), "Error: " + pdf + ": " + std::strerror(EFBIG));
    // The invoice is stored before the PDF is written, so it remains when the PDF fails.
    EXPECT_THAT(invoices(), ElementsAre("260305143000|John Doe|300.0|0"));
    EXPECT_THAT(lab.opened(), IsEmpty());
}

TEST_F(Saving, TheMailGoesToTheDoctorShownAndThePageWaitsForIt)
{
    driver.choose("clinic_dropdown", "Uptown Dental");
    driver.choose("technician_dropdown", "Anna");
    add("Denture — $ 1 200");
    driver.fill("notes_input", "Handle with care");

    // Holding the message keeps the page in its sending state long enough to look at it. The
    // clicks until `release` must not wait, as the sending cannot end before then.
    server.hold();
    driver.click_without_waiting("btn_save_send");
    driver.wait_until("the mail", [this] { return server.is_holding_a_message(); });
    EXPECT_TRUE(driver.property("btn_save_send", "busy").toBool());
    driver.screenshot("sending");
    // While the mail is under way these controls must do nothing: the item is still there
    // afterwards, so the page was neither cleared nor left.
    for (const QString control : {"btn_save_only", "btn_cancel_clear", "lbl_backup"})
        driver.click_without_waiting(control);
    EXPECT_EQ(driver.count("item_row"), 1);
    server.release();
    driver.settle();

    EXPECT_THAT(dismiss("email_action_dlg"),
                testing::Contains("Invoice #260305143000 sent to young@uptown.test"));
    EXPECT_THAT(invoices(), ElementsAre("260305143000|N/A|1200.0|1"));
    // Stops the test here if nothing arrived, since the lines below read the first message.
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_THAT(server.received()[0].recipients, ElementsAre("young@uptown.test"));
    EXPECT_THAT(support::pdf_text(server.received()[0].attachment_path),
                AllOf(HasSubstr("Dr. Young"), HasSubstr("1 200.00"), Not(HasSubstr("Handle with care"))));
    EXPECT_EQ(driver.count("item_row"), 0);
}

TEST_F(Saving, ARefusedLoginAndARetryLeaveOneInvoice)
{
    compose();
    server.set_fault(MailServer::Fault::RefusesLogin);
    driver.click("btn_save_send");
    screenshots("not_sent");
    EXPECT_THAT(dismiss("email_action_dlg"), testing::Contains("Delivery Failed"));
    EXPECT_THAT(invoices(), ElementsAre("260305143000|John Doe|300.0|0"));
    // The badge shows that the page now edits the stored invoice, which is why the retry changes
    // that row instead of adding one.
    EXPECT_EQ(driver.text("editing_badge"), "#260305143000");

    server.set_fault(MailServer::Fault::None);
    lab.set_now(config::now().addSecs(60));
    driver.fill("patient_input", "Jane Doe");
    driver.click("btn_save_send");
    EXPECT_THAT(invoices(), ElementsAre("260305143000|Jane Doe|300.0|1"));
}

TEST_F(Saving, TheNextClinicsInvoiceDoesNotOverwriteOneThatWasNotSent)
{
    compose();
    server.set_fault(MailServer::Fault::RefusesLogin);
    driver.click("btn_save_send");
    dismiss("email_action_dlg");

    // Choosing another clinic must let go of the unsent invoice. Otherwise this save would replace
    // the row of Smile Clinic, or carry its 300 into the new total.
    driver.choose("clinic_dropdown", "Uptown Dental");
    add("Denture — $ 1 200");
    driver.click("btn_save_only");
    EXPECT_THAT(history_sql("SELECT clinic, total FROM invoices"),
                ElementsAre("Smile Clinic|300.0", "Uptown Dental|1200.0"));
}

TEST_F(Saving, ASentMarkThatCannotBeWrittenIsReportedBesideTheSuccess)
{
    compose();
    // Only a change of `is_sent` is refused, so the invoice is stored and mailed first. The mail
    // cannot be called back, hence both a success and an error are shown.
    refuse("UPDATE OF is_sent ON invoices");
    driver.click("btn_save_send");
    EXPECT_THAT(dismiss("email_action_dlg"), testing::Contains("Invoice Sent"));
    EXPECT_EQ(driver.snack(), page.t("db_error"));
}

} // namespace
