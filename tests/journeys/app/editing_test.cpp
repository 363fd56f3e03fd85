/*
 * Opens stored invoices for editing on the invoice page and compares what the history database
 * holds before and after. An invoice is handed to the page directly or reached through the history
 * page, then saved, refused or interrupted by a change of the directory. The tests check that a
 * save changes only what the user changed, that a failed one changes nothing, and that once an
 * edit has ended the next save makes a new invoice.
 */
#include "app/invoice/invoice_model.h"
#include "daybook/history.h"
#include "invoice_journey.h"

#include <cmath>

namespace {

using support::history_sql;
using testing::ElementsAre;

// Adds to the common invoice steps the two ways in which other pages reach into this one, and a
// snapshot of the stored rows.
class Editing : public InvoiceJourney {
protected:
    /// As the history page does it.
    void hand_over(const records::StoredInvoice& invoice)
    {
        // The data has to be in place before the page is opened, since the page takes it from
        // there. Items are read from the database at this moment, while the invoice is the copy
        // that the caller holds.
        page.edit_invoice_data = {invoice, daybook::get_invoice_items(invoice.id),
                                  records::distribution_from_json(invoice.tech_data)};
        page.go(ui::routes::kInvoice);
        driver.settle();
    }

    /// As the pages that edit the directory do it.
    void soft_reboot()
    {
        // The model is taken from the shown page, so the invoice page must be open. Otherwise the
        // conversion gives a null pointer.
        driver.property("calculator_content", "model").value<app::InvoiceModel*>()->soft_reboot();
        driver.settle();
    }

    // Items and jobs are listed by content without their row ids, so a save that writes the same
    // rows anew still counts as no change.
    static QStringList everything_stored()
    {
        return history_sql("SELECT * FROM invoices")
               + history_sql(
                   "SELECT work_type, tooth_numbers, quantity, price, shade, teeth_dict FROM invoice_items")
               + history_sql("SELECT tech_name, process, qty, price, is_paid_to_tech FROM technician_jobs");
    }
};

TEST_F(Editing, AnInvoiceSavedUnchangedStaysTheSame)
{
    // The price of 18 differs from the directory's 20 for Milling, so a save that looked the price
    // up again would show in the comparison.
    auto draft = support::distributed(support::sample_draft(), {{"Anna", "Milling", "2", 18}});
    draft.doctor = "Dr. Brown";
    draft.doctor_email = "brown@clinic.test";
    // The sample's items come to 340, so this total stands for a discount of 12.5, which the form
    // shows as "-12.5".
    draft.total = 327.5;
    draft.expenses = 80;
    draft.notes = "Rush";
    draft.stage_dates.received = "01.02.2026";
    const auto invoice = support::seed_invoice(draft, {.date = "2026-02-01 09:00", .paid = true});
    // Payment to the technicians is set as well, because a save that rewrites the jobs could
    // easily lose it.
    history_sql("UPDATE technician_jobs SET is_paid_to_tech = 1");
    const QStringList before = everything_stored();
    start();
    // The page is left on another clinic, so editing has to switch it to the clinic of the
    // invoice.
    driver.choose("clinic_dropdown", "Uptown Dental");

    driver.click("lbl_history");
    // The invoice is of February and the journey's today is in March, so it is one month back.
    driver.click("prev_month_btn");
    driver.click("edit_btn");
    screenshots("editing");
    EXPECT_EQ(driver.snack(), "✏️ Редагування інвойсу #" + invoice.invoice_num);
    EXPECT_EQ(driver.text("discount_input"), "-12.5");
    EXPECT_EQ(driver.text("expenses_input"), "80.0");
    EXPECT_EQ(tip("btn_received"), "Receive Date: 01.02.2026");
    driver.click("btn_save_only");
    EXPECT_TRUE(driver.shows("save_action_dlg"));
    EXPECT_EQ(everything_stored(), before);

    driver.click("accept_btn");
    page.go(ui::routes::kInvoice);
    driver.settle();
    // The edit ended with the save, so this invoice must be added beside the first. Had the edit
    // lasted, it would have replaced the 327.5.
    compose();
    driver.click("btn_save_only");
    EXPECT_THAT(history_sql("SELECT total FROM invoices"), ElementsAre("327.5", "300.0"));
}

TEST_F(Editing, AFailedUpdateLeavesTheInvoiceAndThePage)
{
    const auto invoice = support::seed_invoice();
    const QStringList before = everything_stored();
    start();
    hand_over(invoice);
    driver.fill("patient_input", "Jane Roe");

    // The refusal hits the items, so the save fails partway. Whatever was written to the other
    // tables by then must be undone, whichever button started it.
    refuse("INSERT ON invoice_items");
    for (const QString button : {"btn_save_only", "btn_save_open"}) {
        driver.click(button);
        EXPECT_EQ(driver.snack(), "Error during save: refused");
    }
    EXPECT_EQ(everything_stored(), before);

    allow_writing();
    // The patient's name is not typed again: it must have stayed on the page through both
    // failures.
    driver.click("btn_save_only");
    EXPECT_THAT(history_sql("SELECT patient, technician, total FROM invoices"),
                ElementsAre("Jane Roe|Anna|340.0"));
}

TEST_F(Editing, AClinicOrDoctorThatIsGoneStaysWithItsInvoiceOnly)
{
    auto of_closed_clinic = support::sample_draft();
    of_closed_clinic.clinic_info = {"Closed Clinic", "5 Old Ln"};
    of_closed_clinic.doctor_email = "adams@closed.test";
    auto of_retired_doctor = support::sample_draft();
    of_retired_doctor.doctor = "Dr. Gone";
    of_retired_doctor.doctor_email = "gone@clinic.test";
    start();

    for (const auto& draft : {of_closed_clinic, of_retired_doctor}) {
        hand_over(support::seed_invoice(draft));
        // Saving the settings loads the lists again, and the clinic or doctor missing from the
        // directory must survive that for as long as its invoice is edited.
        save_settings("€", "English", "Universal (1-32)");
        EXPECT_EQ(driver.text("clinic_dropdown"), draft.clinic_info.name);
        EXPECT_EQ(driver.text("doctor_selector"), draft.doctor);
        driver.click("btn_save_only");
        driver.click("accept_btn");

        // After the save the lists hold only what the directory has, and the first doctor is
        // chosen again.
        EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("Smile Clinic", "Uptown Dental"));
        EXPECT_THAT(driver.options("doctor_selector"), ElementsAre("Dr. Adams", "Dr. Brown"));
        EXPECT_EQ(driver.text("doctor_selector"), "Dr. Adams");
    }
    EXPECT_THAT(history_sql("SELECT clinic, address, doctor, doctor_email, currency FROM invoices"),
                ElementsAre("Closed Clinic|5 Old Ln|Dr. Adams|adams@closed.test|€",
                            "Smile Clinic|1 Main St|Dr. Gone|gone@clinic.test|€"));
}

TEST_F(Editing, AnUnreadableInvoiceLeavesAnEmptyPageThatEditsNothing)
{
    const auto sound = support::seed_invoice();
    const auto damaged = support::seed_invoice();
    start();
    // Each is read as 0, and a save would store 0.
    const std::pair<QString, database::Value> damages[] = {
        {"UPDATE invoice_items SET price = ?1 WHERE invoice_id = ?2", "many"},
        {"UPDATE invoices SET expenses = ?1 WHERE id = ?2", HUGE_VAL},
        {"UPDATE invoices SET discount = ?1 WHERE id = ?2", std::nan("")},
        // These come to more than any number, which is shown as 0.
        {"UPDATE invoice_items SET price = ?1, total_item = ?1 WHERE invoice_id = ?2", 1e308},
    };
    for (const auto& [sql, value] : damages) {
        SCOPED_TRACE(sql.toStdString());
        // Both invoices are made whole before each case, so that only the damage of this case can
        // cause the message.
        history_sql("UPDATE invoices SET expenses = 0, discount = 0");
        history_sql("UPDATE invoice_items SET price = 150, total_item = 150");
        // The copy in damaged was made earlier and still holds sound expenses and discount, so the
        // case passes only if the page notices what the database has now.
        history_sql(sql, {value, damaged.id});
        // The sound invoice is opened first to fill the page. Its items and the editing badge must
        // then be gone, or a save could still write to it.
        hand_over(sound);
        hand_over(damaged);

        EXPECT_EQ(driver.snack(),
                  "System Error: An amount of invoice " + damaged.invoice_num + " is not a number");
        EXPECT_EQ(driver.count("item_row"), 0);
        EXPECT_FALSE(driver.shows("editing_badge"));
    }
}

TEST_F(Editing, AnUnreadableInvoiceIsNamedInTheLaboratorysLanguage)
{
    // The language is stored before the start, so the page reads it from the profile and no
    // settings are saved here.
    support::seed_profile({{database::ProfileField::Language, "uk"}});
    const auto damaged = support::seed_invoice();
    history_sql("UPDATE invoices SET discount = ?1 WHERE id = ?2", {std::nan(""), damaged.id});
    start();
    hand_over(damaged);
    EXPECT_EQ(driver.snack(), "Системна помилка: Сума в інвойсі " + damaged.invoice_num + " не є числом");
}

TEST_F(Editing, AChangedDirectoryEndsTheEditAndIsLoaded)
{
    const auto invoice = support::seed_invoice();
    start();
    hand_over(invoice);

    support::seed_profile({{database::ProfileField::Technicians, "Olha"}});
    // The clinic of the edited invoice disappears. The edit ends, the page moves on to Uptown
    // Dental, and the next save adds 200 there while the old invoice keeps its 340.
    support::directory_sql("DROP TABLE Smile_Clinic");
    soft_reboot();
    EXPECT_EQ(driver.snack(), "Database reloaded!");
    driver.choose("technician_dropdown", "Olha");
    add("Crown — $ 200");
    driver.click("btn_save_only");
    driver.click("accept_btn");
    EXPECT_THAT(history_sql("SELECT clinic, total FROM invoices"),
                ElementsAre("Smile Clinic|340.0", "Uptown Dental|200.0"));

    const QStringList works = driver.options("service_dropdown");
    const QStringList doctors = driver.options("doctor_selector");
    const QString address = driver.text("address_display");
    // With no clinic left, the address, services and doctors shown last remain, and only the items
    // are emptied.
    support::directory_sql("DROP TABLE Uptown_Dental");
    soft_reboot();
    EXPECT_EQ(driver.snack(), "Database reloaded!");
    EXPECT_EQ(driver.text("clinic_dropdown"), "No clinics found");
    EXPECT_EQ(driver.text("address_display"), address);
    EXPECT_EQ(driver.options("service_dropdown"), works);
    // Two empty lists would be equal too, so this makes the comparison above mean something.
    EXPECT_THAT(works, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(driver.options("doctor_selector"), doctors);
    EXPECT_EQ(driver.count("item_row"), 0);

    // No longer chosen, the clinic that is gone names no invoice.
    driver.choose("technician_dropdown", "Olha");
    add("Crown — $ 200");
    driver.click("btn_save_only");
    driver.click("accept_btn");
    EXPECT_THAT(history_sql("SELECT clinic FROM invoices ORDER BY id"),
                ElementsAre("Smile Clinic", "Uptown Dental", ""));
}

} // namespace
