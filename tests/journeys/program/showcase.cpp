// Goes through an invented laboratory and leaves the README's pictures, and an invoice as a PDF, in the
// folder that LABREVO_SCREENSHOTS names.

#include "daybook/outlays.h"
#include "program/program.h"
#include "support/seed.h"

#include <QFile>
#include <QQuickWindow>
#include <QTest>

namespace {

struct Client {
    const char* clinic;
    const char* address;
    const char* doctor;
    const char* email;
};

constexpr Client kAlder{"Alder Dental", "12 Alder Street, Millbrook", "Dr. Hart", "hart@alder.example"};
constexpr Client kQuay{"Quayside Clinic", "3 Quay Road, Millbrook", "Dr. Osei", "osei@quayside.example"};

// Order.work is an index into this list. The picker texts in the test below repeat these names and
// prices, so a change here must be made there too.
const QList<support::PriceRow> kPrices{
    {"Zirconia crown", 185}, {"Implant crown", 260}, {"Ceramic inlay", 140}, {"Night guard", 95}};

/// An invoice of March 2026, for one work of the price list.
struct Order {
    // Also sets the time of the order in seed_order, where three times the day is the second, so
    // it must stay below 20.
    int day;
    Client client;
    const char* patient;
    // An index into kPrices: 0 is the crown at 185, 3 the night guard at 95.
    int work;
    int qty;
    const char* technician;
    // An amount, not a percentage. A negative one is a surcharge: -15 on a night guard of 95 gives
    // a total of 110.
    double discount = 0;
    support::InvoiceState state;
    records::StageDates stages;
};

// Moves the laboratory's clock to the order's own moment and stores the order as an invoice. The
// clock stays there afterwards, so the caller sets it again when the orders are in.
void seed_order(support::Lab& lab, const Order& order)
{
    const support::PriceRow& work = kPrices[order.work];
    // The item keeps the sum before the discount and the invoice the sum after it. Six crowns at
    // 185 are 1110, and a discount of 110 leaves 1000.
    const double subtotal = work.price * order.qty;
    // Gives each day a different time within working hours: day 11 becomes 12:22:33 and day 16
    // becomes 09:32:48.
    lab.set_now({QDate(2026, 3, order.day), QTime(9 + order.day % 8, 2 * order.day, 3 * order.day)});
    support::seed_invoice(
        {
            .clinic_info = {order.client.clinic, order.client.address},
            .doctor = order.client.doctor,
            .doctor_email = order.client.email,
            .patient = order.patient,
            .total = subtotal - order.discount,
            .items = {{.name = work.work, .qty = order.qty, .price = work.price, .total = subtotal}},
            .technician = order.technician,
            .stage_dates = order.stages,
        },
        order.state);
}

// Fills in the laboratory's own details and the two clinics, whose doctors are the ones that the
// orders name.
void seed_directory()
{
    using enum database::ProfileField;
    support::seed_profile({{Name, "Larkfield Dental Lab"},
                           {Address, "48 Mill Lane, Millbrook"},
                           {Phone, "555-0142"},
                           {Email, "office@larkfield.example"},
                           {Payment, "Bank transfer to account 0000 1234 5678, within 30 days"}});
    for (const Client& client : {kAlder, kQuay}) {
        QList<support::PriceRow> prices = kPrices;
        // The list is a copy, so the shared prices stay without a doctor. The doctor is put on the
        // first row alone.
        prices[0].doctor = client.doctor;
        prices[0].doctor_email = client.email;
        support::seed_clinic(client.clinic, prices, client.address);
    }
}

// Stores the orders in the order of their days, then the month's outlays, and leaves the clock at
// the day on which the pictures are taken.
void seed_books(support::Lab& lab)
{
    const support::InvoiceState closed{.paid = true, .is_sent = true, .is_delivered = true};
    const support::InvoiceState owed{.is_sent = true, .is_delivered = true};
    // The mix of paid, owed, merely sent and new invoices, some with a stage date, gives the
    // history picture different states to show.
    const Order orders[]{
        {2, kAlder, "Peter Lind", 0, 3, "Anna", 0, closed},
        {4, kQuay, "Sofia Marsh", 1, 2, "Ivan", 20, closed},
        {6, kAlder, "Tom Avery", 2, 2, "Anna", 0, owed},
        {9, kQuay, "Grace Okafor", 0, 6, "Anna", 110, closed},
        {11, kQuay, "Leo Brandt", 3, 1, "Ivan", -15, {.is_sent = true}, {.delivered = "18.03.2026"}},
        {13, kAlder, "Nina Petrov", 1, 1, "Ivan", 0, {.is_sent = true}, {.tryin = "17.03.2026"}},
        {16, kQuay, "Owen Reyes", 0, 2, "Anna", 0, {}, {.received = "16.03.2026"}},
    };
    for (const Order& order : orders)
        seed_order(lab, order);

    daybook::add_outlay({2026, 3, 2}, "Rent", 650);
    daybook::add_outlay({2026, 3, 5}, "Zirconia discs", 312.4);
    daybook::add_outlay({2026, 3, 10}, "Milling burs", 86);
    daybook::add_outlay({2026, 3, 13}, "Courier", 42.5);
    // Later than the last order and the last outlay, and the same day as the delivery date of the
    // order of the 11th.
    lab.set_now({QDate(2026, 3, 18), QTime(10, 24, 7)});
}

class Showcase : public support::ProgramJourney {
protected:
    // Fills in one work and accepts it. The work is chosen by the dropdown's whole text, price
    // included. The first work of the invoice needs no click on "btn_add_item" beforehand, the
    // later ones do.
    void add(const QString& work, const QString& type, const QList<int>& teeth)
    {
        driver.choose("service_dropdown", work);
        driver.click("type_" + type);
        for (const int tooth : teeth)
            driver.click("tooth_" + QString::number(tooth));
        driver.click("shade_display");
        driver.choose("dd_body", "A2");
        driver.click("accept_btn");
    }

    /// Without a tooltip, a message or a half-finished animation.
    void take_picture(const QString& name)
    {
        // Moves the pointer into the corner, away from the control that was clicked last, as a
        // tooltip follows the pointer.
        QTest::mouseMove(&page.window(), {1, 1});
        driver.wait_until("the snack bar to go", [this] { return !driver.shows("snack_bar"); });
        // Events are still handled during this wait, so running animations can finish.
        QTest::qWait(500);
        driver.screenshot(name);
    }
};

// The seeds come before the start, so the program opens on a laboratory that already has its data.
// The invoice is pictured before it is saved, and the history afterwards, when it holds the new
// invoice too.
TEST_F(Showcase, Pictures)
{
    seed_directory();
    seed_books(lab);
    start();

    driver.choose("technician_dropdown", "Anna");
    driver.fill("patient_input", "Maria Keller");
    driver.fill("discount_input", "5%");
    add("Zirconia crown — $ 185", "C", {7, 8, 9, 10});
    driver.click("btn_add_item");
    add("Implant crown — $ 260", "Ci", {19});
    driver.click("btn_add_item");
    add("Ceramic inlay — $ 140", "In", {29, 30});
    take_picture("invoice");

    driver.click("btn_add_item");
    driver.click("btn_save_open");
    // With nothing opened, value(0) is an empty name and the copy fails, which ends the test here.
    // QFile::copy does not overwrite either, so the folder must not hold a sample.pdf yet.
    ASSERT_TRUE(
        QFile::copy(lab.opened().value(0), qEnvironmentVariable("LABREVO_SCREENSHOTS") + "/sample.pdf"));

    driver.click("lbl_history");
    take_picture("history");

    driver.click("outlays_card");
    driver.click("salary_display/panel_header");
    // The dropdown lies in this panel, so it is used only when the panel is fully open.
    driver.wait_until("the panel", [this] { return driver.property("salary_display", "openness") == 1.0; });
    driver.choose("tech_dropdown", "Anna");
    take_picture("outlays");
}

} // namespace
