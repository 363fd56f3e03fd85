/*
 * Drives the invoice page the way a user would, clicking, typing and reading what is shown, and
 * checks the outcome by texts, totals, snacks and rows of the directory and history databases. The
 * base fixture supplies the driver, the page and the common steps, and this one adds the support
 * contacts and the filling of one share of distributed work. A test that needs another directory
 * changes it before the page starts, so that the page loads the change. The cases run from one
 * whole invoice to amounts near the largest double, repeated clicks, failing writes and a small
 * window.
 */
#include "invoice_journey.h"
#include "records/numbers.h"

namespace {

using testing::ElementsAre;

// Each test gets its own fixture and has to start the application itself, after preparing its
// data.
class Composing : public InvoiceJourney {
protected:
    // The lambda fills in the support contacts for every test here, though only the footer's test
    // looks at them.
    Composing()
        : InvoiceJourney([](config::Environment& environment) {
            environment.deployment.SUPPORT_EMAIL = "help@labrevo.test";
            environment.deployment.SUPPORT_CHAT_URL = "https://chat.test/labrevo";
        })
    {
    }

    // Rows count from 0. The distribution dialog must be open and the row must exist: the first
    // comes with the dialog, each further one after a click on btn_add_executor. The quantity is
    // typed as text, so "02" and "0" arrive as they stand.
    void fill_share(int row, const QString& technician, const QString& process, const QString& quantity)
    {
        const QString line = "row_layout[" + QString::number(row) + "]/";
        driver.choose(line + "tech_dd", technician);
        driver.choose(line + "proc_dd", process);
        driver.fill(line + "qty_tf", quantity);
    }
};

TEST_F(Composing, AWholeInvoiceAndThenOtherSettings)
{
    start();
    screenshots("empty");
    EXPECT_EQ(driver.text("date_display"), "Mar 05, 2026");
    EXPECT_EQ(driver.text("address_display"), "Address: 1 Main St");
    driver.choose("doctor_selector", "Dr. Brown");

    // Teeth 3 and 4 are marked before Ck is chosen and keep C, while 5 and 14 get Ck. Tooth 30 is
    // marked twice, which unmarks it, so the crown is counted for four teeth: 4 x 150 = 600.
    mark({3, 4});
    driver.click("type_Ck");
    mark({5, 30, 30, 14});
    EXPECT_EQ(driver.text("tooth_4"), "4 C");
    EXPECT_EQ(driver.text("tooth_5"), "5 Ck");
    EXPECT_EQ(driver.text("tooth_30"), "30");
    driver.click("shade_display");
    driver.choose("dd_body", "A3.5");
    driver.choose("dd_trans", "Yes");
    screenshots("shade");
    driver.click("accept_btn");
    driver.click("btn_add_item");
    add("Inlay — $ 90.50", {19});
    add("Repair — $ 40");
    // Nothing was changed since the repair was added, so the second click raises its quantity to 2
    // instead of adding another row.
    driver.click("btn_add_item");
    EXPECT_THAT(driver.texts("items_column"),
                ElementsAre("Crown (Teeth: 3-5, 14) | 🎨 Body: A3.5 | Transparency: Yes",
                            "4 x $ 150.00 = $ 600.00", "Inlay (Teeth: 19)", "1 x $ 90.50 = $ 90.50",
                            "Repair (Teeth: )", "2 x $ 40.00 = $ 80.00"));

    driver.click("item_row[1]/remove_btn");
    // Opening a row brings its service, teeth and work types back into the form. Marking 14 again
    // takes it off, which leaves three crowns: 450 + 80 for the repairs = 530. The row comes back
    // at the end of the list, so the crown is item_row[1] from here on.
    driver.click("item_row[0]");
    EXPECT_EQ(driver.text("service_dropdown"), "Crown — $ 150");
    EXPECT_EQ(driver.text("tooth_14"), "14 Ck");
    mark({14});
    driver.click("btn_add_item");
    // A percentage is taken off the subtotal: 10% of 530 is 53, leaving 477. With a plus sign the
    // amount is a surcharge, 530 + 20 = 550, and is shown in red.
    driver.fill("discount_input", "10%");
    EXPECT_THAT(totals(), ElementsAre("$ 530.00", "- $ 53.00", "$ 477.00"));
    driver.fill("discount_input", "+20");
    EXPECT_THAT(totals(), ElementsAre("$ 530.00", "+ $ 20.00", "$ 550.00"));
    EXPECT_EQ(driver.property("discount_amount_text", "color"), driver.palette("red700"));

    driver.choose("technician_dropdown", "🛠 Distribute work...");
    // The quantity "02" is kept as typed, and the share with quantity 0 is left out of the result,
    // so three rows give two shares.
    fill_share(0, "Anna", "Milling", "02");
    driver.click("btn_add_executor");
    fill_share(1, "Anna", "Glazing", "0");
    driver.click("btn_add_executor");
    fill_share(2, "Ivan", "Casting", "1");
    screenshots("distribution");
    driver.click("accept_btn");
    EXPECT_EQ(driver.text("custom_work_display"), "Anna (Milling x02 @20.0) + Ivan (Casting x1 @12.5)");

    driver.pick_date("btn_tryin", {2026, 3, 31});
    driver.click("btn_toggle_teeth");
    EXPECT_EQ(driver.text("tooth_5"), "5 Ck");
    screenshots("filled");

    // Repair is chosen so that the check below can see the service list go back to its first entry
    // when the settings are saved.
    driver.choose("service_dropdown", "Repair — $ 40");
    // New settings take effect on the page with the invoice still in it. Labels, dates and tooth
    // numbers change, the doctor, items and surcharge stay, and the currency changes only its
    // sign: 150 stays 150.
    save_settings("₴", "Українська", "ISO/FDI (18-48)");
    EXPECT_EQ(driver.snack(), "Налаштування збережено!");
    EXPECT_THAT(support::directory_sql("SELECT currency, language, tooth_system FROM My_Info"),
                ElementsAre("₴|uk|ISO"));
    EXPECT_EQ(driver.text("doctor_selector"), "Dr. Brown");
    EXPECT_EQ(driver.text("date_display"), "05 бер 2026");
    EXPECT_EQ(driver.text("address_display"), "Адреса: 1 Main St");
    EXPECT_EQ(driver.text("service_dropdown"), "Crown — ₴ 150");
    EXPECT_EQ(driver.text("btn_toggle_teeth"), "Очистити вибір");
    EXPECT_EQ(driver.text("teeth_row1"), "18 17 16 15 14 13 12 11 21 22 23 24 25 26 27 28");
    EXPECT_EQ(tip("type_In"), "Вкладка");
    EXPECT_EQ(tip("btn_tryin"), "Дата примірки: 31.03.2026");
    EXPECT_THAT(
        driver.texts("item_row[1]"),
        ElementsAre("Crown (Зуби: 3-5) | 🎨 Основа: A3.5 | Прозорість: Так", "3 x ₴ 150.00 = ₴ 450.00"));
    EXPECT_THAT(totals(), ElementsAre("₴ 530.00", "+ ₴ 20.00", "₴ 550.00"));

    // The teeth keep their old numbers, which this chart does not have.
    driver.click("item_row[1]");
    driver.click("custom_work_display");
    driver.click("shade_display");
    EXPECT_EQ(driver.text("shade_display"), "Оберіть колір Основа A3.5 Прозорість Так");
    // The first four texts are skipped, and the shares follow as technician, process and quantity,
    // without the price.
    EXPECT_THAT(driver.texts("custom_work_display").mid(4),
                ElementsAre("Anna", "Milling", "x02", "Ivan", "Casting", "x1"));
    // These are ISO numbers. 46 exists only in the new chart, so marking it shows that the chart
    // takes the new numbering.
    mark({13, 12, 11, 46});
    driver.fill(
        "notes_input",
        "Терміново.\nПримірка у вівторок зранку, до приходу пацієнта; колір узгодити з лікарем на місці.");
    screenshots("expanded");
    // The shade was chosen as "Yes" in English, and the dialog has to find the same choice under
    // its Ukrainian name.
    driver.click("shade_display/edit_btn");
    EXPECT_EQ(driver.text("dd_trans"), "Так");
    screenshots("shade");
    driver.click("cancel_btn");
    driver.click("custom_work_display/edit_btn");
    screenshots("distribution");
}

TEST_F(Composing, AnEditedItemComesBackAtItsOwnPrice)
{
    start();
    driver.choose("clinic_dropdown", "Uptown Dental");
    add("Crown — $ 200", {8});
    // With the fixed quantity ticked, three teeth count as one denture: 1 x 1200 instead of 3 x
    // 1200. The tick is gone after the item is added, so it does not reach the next one.
    driver.click("fixed_qty_cb");
    add("Denture — $ 1 200", {22, 23, 24});
    EXPECT_FALSE(is_ticked("fixed_qty_cb"));

    // Each round opens the first row and adds it again at the end, so two rounds touch both items
    // and restore their order. The denture must keep its quantity of 1 although the box is no
    // longer ticked.
    for (int item = 0; item < 2; ++item) {
        driver.click("item_row[0]");
        driver.click("btn_add_item");
    }
    EXPECT_THAT(driver.texts("items_column"),
                ElementsAre("Crown (Teeth: 8)", "1 x $ 200.00 = $ 200.00", "Denture (Teeth: 24-22)",
                            "1 x $ 1200.00 = $ 1200.00"));
}

TEST_F(Composing, NothingIsAddedOrLostByAccident)
{
    start();
    mark({3});
    // The second click of each double click must do nothing. On the remove button it would
    // otherwise hit the repair, which has moved up into row 0. What remains is 40 + 90.50 =
    // 130.50.
    driver.double_click("btn_add_item");
    add("Repair — $ 40");
    add("Inlay — $ 90.50");
    driver.double_click("item_row[0]/remove_btn");
    EXPECT_EQ(driver.text("total_text"), "$ 130.50");

    // None of these steps may change the items: adding a service typed but not on the list,
    // choosing the clinic that is already chosen, and leaving the page and coming back with
    // Alt+Left.
    driver.fill("service_dropdown", "bridge");
    driver.click("btn_add_item");
    driver.choose("clinic_dropdown", "Smile Clinic");
    driver.click("lbl_backup");
    driver.press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(driver.text("total_text"), "$ 130.50");

    // Another clinic has other prices, so the items go and the first doctor and service of the new
    // clinic are chosen.
    driver.choose("clinic_dropdown", "Uptown Dental");
    EXPECT_EQ(driver.count("item_row"), 0);
    EXPECT_EQ(driver.text("doctor_selector"), "Dr. Young");
    EXPECT_EQ(driver.text("service_dropdown"), "Crown Zirconia — $ 300");
}

TEST_F(Composing, NothingIsTakenThatComesToMoreThanTheLargestNumber)
{
    // A double reaches about 1.8e308, so one denture at 1e308 still fits, and two of them, 2e308,
    // do not.
    support::directory_sql(
        R"sql(UPDATE Uptown_Dental SET "Unit Price (USD)" = 1e308 WHERE Work = 'Denture')sql");
    support::directory_sql("UPDATE Tech_Processes SET price = 1e308 WHERE process_name = 'Milling'");
    start();
    driver.choose("clinic_dropdown", "Uptown Dental");
    const QString denture = "Denture — $ " + records::format_money(1e308);
    add(denture);
    const QStringList shown = totals();
    const QString too_large = "An amount is too large to be stored. Please check the prices and quantities.";

    // Counted into the first, beside it, and on two teeth.
    for (const QList<int>& teeth : {QList<int>{}, QList{5}, QList{3, 4}}) {
        // Emptying the snack first makes sure that the message checked below comes from this
        // attempt and not from the one before.
        page.show_snack({});
        add(denture, teeth);
        EXPECT_EQ(driver.snack(), too_large);
        EXPECT_EQ(driver.snack_color(), driver.palette("red"));
        EXPECT_EQ(driver.count("item_row"), 1);
        EXPECT_EQ(totals(), shown);
    }
    screenshots("too_large");

    driver.choose("technician_dropdown", "🛠 Distribute work...");
    // Two at 1e308 overflow, so the dialog stays open with its button enabled, and lowering the
    // quantity to 1 is enough to go on.
    fill_share(0, "Anna", "Milling", "2");
    page.show_snack({});
    driver.click("accept_btn");
    EXPECT_EQ(driver.snack(), too_large);
    EXPECT_TRUE(driver.property("dist_dlg/accept_btn", "enabled").toBool());
    driver.fill("row_layout[0]/qty_tf", "1");
    driver.click("accept_btn");
    EXPECT_EQ(driver.text("custom_work_display"),
              "Anna (Milling x1 @" + records::format_decimal(1e308) + ')');
}

TEST_F(Composing, ASurchargeBeyondTheLargestNumberIsNeitherShownAs0NorLeftOutOfTheSave)
{
    support::directory_sql(
        R"sql(UPDATE Smile_Clinic SET "Unit Price (USD)" = 1.7e308 WHERE Work = 'Crown')sql");
    start();
    driver.choose("technician_dropdown", "Anna");
    add("Crown — $ " + records::format_money(1.7e308), {3});
    const QString subtotal = "$ " + records::format_cents(1.7e308);
    const QString too_large = "An amount is too large to be stored. Please check the prices and quantities.";

    // Either surcharge is 1.7e308 and fits a double by itself, but the total of 3.4e308 does not.
    // Both lines then show a dash, and saving is refused with the same message.
    for (const QString surcharge : {"+100%", "+1.7e308"}) {
        SCOPED_TRACE(surcharge.toStdString());
        page.show_snack({});
        driver.fill("discount_input", surcharge);
        EXPECT_EQ(driver.snack(), too_large);
        EXPECT_EQ(driver.snack_color(), driver.palette("red"));
        EXPECT_THAT(totals(), ElementsAre(subtotal, "$ —", "$ —"));
        screenshots("surcharge_too_large");
        page.show_snack({});
        driver.click("btn_save_only");
        EXPECT_EQ(driver.snack(), too_large);
    }
    EXPECT_THAT(support::history_sql("SELECT * FROM invoices"), testing::IsEmpty());

    // Doubles near 1.7e308 lie about 2e292 apart, so adding 10 gives the subtotal again. The
    // surcharge is shown as 0.00, and the total is valid once more.
    driver.fill("discount_input", "+10");
    EXPECT_THAT(totals(), ElementsAre(subtotal, "$ 0.00", subtotal));
}

TEST_F(Composing, ARowOfAnotherProgramOffersNoWorkForItsNullsAndNoneForAPriceThatIsNoNumber)
{
    // The first row has no work but a doctor, so it adds to the doctors and not to the services.
    // SQLite reads 1e999 as infinity, which gives a price that is a number in type but cannot be
    // counted.
    support::directory_sql(
        R"sql(INSERT INTO Uptown_Dental (Work, "Unit Price (USD)", Address, Doctor, "Doctor Email")
        VALUES (NULL, NULL, NULL, 'Dr. Null', NULL),
        ('Veneer', NULL, NULL, NULL, NULL), ('Inlay', '', NULL, NULL, NULL), ('Onlay', 'abc', NULL, NULL, NULL),
        ('Bridge', 1e999, NULL, NULL, NULL))sql");
    start();
    driver.choose("clinic_dropdown", "Uptown Dental");
    EXPECT_THAT(driver.options("service_dropdown"),
                ElementsAre("Crown Zirconia — $ 300", "Crown — $ 200", "Denture — $ 1 200", "Veneer — $ ",
                            "Inlay — $ ", "Onlay — $ abc", "Bridge — $ inf"));
    EXPECT_THAT(driver.options("doctor_selector"), testing::Contains("Dr. Null"));

    // Empty, the price is 0 as before.
    add("Veneer — $ ");
    add("Inlay — $ ");
    EXPECT_THAT(driver.texts("items_column"), ElementsAre("Veneer (Teeth: )", "1 x $ 0.00 = $ 0.00",
                                                          "Inlay (Teeth: )", "1 x $ 0.00 = $ 0.00"));
    for (const QString work : {"Onlay", "Bridge"}) {
        page.show_snack({});
        add(work + (work == "Onlay" ? " — $ abc" : " — $ inf"), {3, 4});
        EXPECT_EQ(driver.snack(),
                  "The price of '" + work + "' is not a number. Please correct it in the Database Manager.");
        EXPECT_EQ(driver.snack_color(), driver.palette("red"));
        screenshots("price_not_a_number");
    }
    // Only the two works with an empty price were added. The refused ones left no row behind.
    EXPECT_EQ(driver.count("item_row"), 2);
}

TEST_F(Composing, ASlowDoubleClickOrAHeldKeyActsOnce)
{
    start();
    const QString unmarked = driver.text("teeth_row1");
    driver.click("technician_dropdown");
    // The list closes on the first click, so the second lands on the tooth beneath, which must
    // stay unmarked.
    driver.slow_double_click("option[3]"); // It lies over a tooth.
    EXPECT_EQ(driver.text("technician_dropdown"), "Ivan");
    EXPECT_EQ(driver.text("teeth_row1"), unmarked);

    driver.choose("service_dropdown", "Repair — $ 40");
    driver.slow_double_click("btn_add_item");
    EXPECT_EQ(driver.text("total_text"), "$ 40.00");
    // The button still has the focus, and a held key repeats. Only the first press may count: 40 +
    // 40 = 80.
    driver.hold(Qt::Key_Return);
    EXPECT_EQ(driver.text("total_text"), "$ 80.00");

    driver.slow_double_click("lbl_settings");
    EXPECT_TRUE(driver.shows("settings_dlg"));
}

TEST_F(Composing, ClearingEmptiesAllButTheAddressee)
{
    start();
    driver.choose("doctor_selector", "Dr. Brown");
    // The snapshot is taken after the doctor is chosen, so the comparison below also demands that
    // clearing keeps Dr. Brown.
    const QStringList untouched = driver.texts("calculator_content");
    compose();
    mark({9});
    for (const QString field : {"expenses_input", "discount_input", "notes_input"})
        driver.fill(field, "12");
    driver.click("include_notes_cb");
    driver.click("fixed_qty_cb");
    driver.pick_date("btn_received", {2026, 3, 2});

    driver.click("btn_cancel_clear");
    EXPECT_EQ(driver.snack(), "Invoice cleared");
    EXPECT_EQ(driver.texts("calculator_content"), untouched);
    // Ticks and tooltips are checked on their own, apart from the compared texts. A tooltip
    // without a date means that none is set.
    EXPECT_FALSE(is_ticked("include_notes_cb") || is_ticked("fixed_qty_cb"));
    EXPECT_EQ(tip("btn_received"), "Receive Date");
}

TEST_F(Composing, AFailingDirectoryIsReportedByBothDialogs)
{
    start();
    driver.choose("technician_dropdown", "🛠 Distribute work...");
    fill_share(0, "Anna", "Milling", "1");
    // The column goes while the dialog is open, so the dialog itself loads, and the failure comes
    // when it is accepted.
    support::directory_sql("ALTER TABLE Tech_Processes DROP COLUMN price");
    driver.click("accept_btn");
    EXPECT_EQ(driver.snack(), page.t("db_error"));
    EXPECT_TRUE(driver.property("dist_dlg/accept_btn", "enabled").toBool());
    driver.click("cancel_btn");
    EXPECT_EQ(driver.text("technician_dropdown"), "Not specified");

    // The trigger lets the profile be read but refuses each update with the text "no", which ends
    // up in the message. That message is already in Ukrainian, because the page follows the choice
    // even though it was not stored.
    support::directory_sql(
        "CREATE TRIGGER refusal BEFORE UPDATE ON My_Info BEGIN SELECT RAISE(ABORT, 'no'); END");
    save_settings("€", "Українська", "Universal (1-32)");
    EXPECT_EQ(driver.snack(), "Помилка при збереженні: no");

    // Another page follows the stored profile, and this one keeps what was chosen.
    driver.click("lbl_backup");
    EXPECT_EQ(page.preferences(), records::Preferences());
    driver.click("back_btn");
    EXPECT_EQ(driver.text("service_dropdown"), "Crown — € 150");
    EXPECT_EQ(driver.text("technician_dropdown"), "Не вказано");
}

TEST_F(Composing, InTheSmallestWindowTheJawsFitAndTheKeyboardIsFollowed)
{
    start();
    driver.resize(1100, 700);
    // The item is looked up and measured in scene coordinates at each call, so the same name gives
    // a new place after scrolling.
    const auto bounds = [this](const QString& name) {
        const QQuickItem& item = driver.find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    // Teeth 1 and 17 lie at opposite corners of the chart, so the rectangle that unites them
    // covers both jaws.
    EXPECT_TRUE(bounds("entry_column").contains(bounds("tooth_1") | bounds("tooth_17")));
    EXPECT_FALSE(bounds("entry_column").contains(bounds("notes_input")));

    driver.click("btn_add_item");
    // Tab goes through three fields. The 5 lands in one that the total leaves out, the 10 is a
    // discount, 150 - 10 = 140, and the notes scroll into view when they get the focus.
    for (const QString text : {"5", "10", "Rush\nby\nFriday"}) {
        driver.press(Qt::Key_Tab);
        driver.type(text);
    }
    EXPECT_EQ(driver.text("total_text"), "$ 140.00");
    EXPECT_EQ(driver.text("notes_input"), "Rush\nby\nFriday");
    EXPECT_TRUE(bounds("entry_column").contains(bounds("notes_input")));
}

TEST_F(Composing, TheFooterLeadsToTheSupport)
{
    start();
    driver.click("support_mail_btn");
    driver.click("support_chat_btn");
    // The links are expected in the order of the clicks.
    EXPECT_THAT(lab.opened(), ElementsAre("mailto:help@labrevo.test", "https://chat.test/labrevo"));
}

} // namespace
