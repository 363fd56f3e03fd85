/*
 * Seeds two clinics and drives the invoice page through its controls on behalf of the tests
 * derived from it. The constructor only seeds, so a derived test can still add data before it
 * starts the program. The writing helpers work on the history database itself, which lets a save
 * fail inside SQLite while the page behaves as usual.
 */
#include "invoice_journey.h"

InvoiceJourney::InvoiceJourney(const std::function<void(config::Environment&)>& adjust)
    : ProgramJourney(adjust)
{
    support::seed_profile();
    support::seed_processes();
    support::seed_clinic();
    support::seed_clinic("Uptown Dental",
                         {{"Crown Zirconia", 300, "Dr. Young", "Young@Uptown.test"},
                          {"Crown", 200, "Dr. Zane", "doctor_email"},
                          {"Denture", 1200}},
                         "9 Hill Rd");
}

void InvoiceJourney::mark(const QList<int>& teeth)
{
    for (const int tooth : teeth)
        driver.click("tooth_" + QString::number(tooth));
}

void InvoiceJourney::add(const QString& work, const QList<int>& teeth)
{
    driver.choose("service_dropdown", work);
    mark(teeth);
    driver.click("btn_add_item");
}

void InvoiceJourney::compose()
{
    driver.choose("technician_dropdown", "Anna");
    driver.fill("patient_input", "John Doe");
    add("Crown — $ 150", {3, 4});
}

void InvoiceJourney::save_settings(const QString& currency, const QString& language, const QString& numbering)
{
    driver.click("lbl_settings");
    driver.choose("currency_dropdown", currency);
    driver.choose("language_dropdown", language);
    driver.choose("tooth_system_dropdown", numbering);
    screenshots("settings");
    driver.click("accept_btn");
}

QStringList InvoiceJourney::totals()
{
    return {driver.text("subtotal_text"), driver.text("discount_amount_text"), driver.text("total_text")};
}

void InvoiceJourney::refuse(const QString& statement)
{
    // The trigger has one fixed name, so a second refusal needs `allow_writing` first. ABORT
    // undoes the failing statement and hands "refused" to the program as the error text.
    support::history_sql("CREATE TRIGGER refusal BEFORE " + statement
                         + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void InvoiceJourney::allow_writing()
{
    support::history_sql("DROP TRIGGER refusal");
}
