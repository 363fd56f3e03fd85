/*
 * Checks what the history page lists and sums: the filters, the period, the search, the paging and
 * the statistics. Expected values come either from the fixture's six invoices, worked out by hand,
 * or from `daybook::get_filtered_history`, which returns a whole listing at once and so serves as
 * the measure for one read page by page. Tests about timing hold the database lock while they
 * click, which keeps reads pending until the enclosing block ends. The `Table` fixture goes past
 * the page and drives the table model directly.
 */
#include "database/connection.h"
#include "daybook/history.h"
#include "history.h"
#include "ledger/invoice_table_model.h"
#include "ledger/listing.h"
#include "ledger/stage.h"
#include "support/sql.h"

#include <QAbstractItemModel>

namespace {

using testing::ElementsAre;

// Newest first. The order is also that of the stages, one patient at each, so an index here
// doubles as the number of a stage.
const QStringList kMarchPatients{"John", "Іван", "Mary", "Rita", "Paul"};
const QStringList kMarchCards{"$ 1 007.50", "$ 1 687", "$ 12.50", "+$ 1 007", "$ 2 594.25", "$ 100.25"};

TEST_F(History, OpensOnTheCurrentMonth)
{
    open_history();
    screenshots("history");

    EXPECT_EQ(cards(), kMarchCards);
    EXPECT_EQ(patients(), kMarchPatients);
    const QStringList rows{
        "260305090000|Mar 05, 2026|Smile Clinic|Dr. Adams|John Doe|Anna|-|-|340",
        "260304090000|Mar 04, 2026|Клініка Усмішка на Городоцькій|Олена Коваленко|"
        "Іван Мельник-Добровольський|Anna|-|- 12.50|327.50",
        "260303090000|Mar 03, 2026|Smile Clinic|Dr. Adams|Mary Smith|Anna|40|+ 1 007|1 347",
        "260302090000|Mar 02, 2026|Smile Clinic|Dr. Adams|Rita Due|-|-|-|340.00",
    };
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(driver.texts(QString("row[%1]").arg(row)).join('|'), rows[row]);
    // Five rows fit on one page, and they belong to more than one doctor, so neither button has a
    // purpose.
    EXPECT_FALSE(driver.shows("load_more_btn"));
    EXPECT_FALSE(driver.shows("send_report_btn"));
}

TEST_F(History, SpeaksTheProfilesLanguageAndCurrency)
{
    using enum database::ProfileField;
    support::seed_profile({{Language, "uk"}, {Currency, "₴"}, {ToothSystem, "ISO"}});
    open_history();
    screenshots("history");
    EXPECT_EQ(driver.text("debt_card"), "БОРГ ₴ 1 687");
    EXPECT_EQ(driver.texts("row").at(1), "05 бер 2026");

    // The try-in stage and the surcharge together leave Mary Smith's row alone, and the buttons
    // below act on it.
    driver.choose("delivery_filter_btn", "Примірка (Жовті)");
    driver.click("surcharge_card");
    screenshots("filtered");
    for (const QString button :
         {"technician_btn", "detailed_stats_btn", "mail_btn", "paid_cb", "delete_btn"}) {
        driver.click(button);
        screenshots(button);
        driver.press(Qt::Key_Escape);
    }

    driver.resize(1100, 700);
    driver.click("delete_btn");
    EXPECT_EQ(driver.text("dialog_title"), "Видалити інвойс");
}

TEST_F(History, ThePaymentAndStageFiltersNarrowTheRowsButNotTheCards)
{
    open_history();
    const QList<std::pair<QString, QStringList>> by_card{
        {"paid_card", {"Іван", "Rita", "Paul"}},
        {"debt_card", {"John", "Mary"}},
        {"discount_card", {"Іван"}},
        {"surcharge_card", {"Mary"}},
        {"total_card", kMarchPatients},
    };
    // `total_card` comes last and lifts the payment filter, which the stages below rely on.
    for (const auto& [card, expected] : by_card) {
        driver.click(card);
        EXPECT_EQ(patients(), expected);
        EXPECT_EQ(cards(), kMarchCards);
        EXPECT_TRUE(driver.property(card, "marked").toBool());
    }

    // The first option stands for all stages and is left out, so the rest line up with `fills` and
    // `kMarchPatients`.
    const QStringList stages = driver.options("delivery_filter_btn").sliced(1);
    const std::array fills{"white", "green50", "amber50", "red50", "blue_grey100"};
    ASSERT_EQ(stages.size(), fills.size());
    for (int stage = 0; stage < stages.size(); ++stage) {
        driver.choose("delivery_filter_btn", stages[stage]);
        EXPECT_THAT(patients(), ElementsAre(kMarchPatients[stage]));
        EXPECT_EQ(driver.property("row", "fill"), driver.palette(fills.at(stage)));
        EXPECT_EQ(cards(), kMarchCards);
    }
}

TEST_F(History, ThePeriodMovesAndTheResetKeepsOnlyTheChoiceAboutOutlays)
{
    open_history();
    driver.click("prev_month_btn");
    EXPECT_THAT(patients(), ElementsAre("Old"));
    // February has Old Timer's unpaid 340 and an outlay of 50, which leaves 290.
    EXPECT_THAT(cards(), ElementsAre("$ 0", "$ 340", "$ 0", "+$ 0", "$ 290", "$ 50"));

    // The period now runs from February 1 through March 1. Paul Gone's invoice, at the first
    // minute of that last day, is still within it.
    driver.pick_date("end_date_btn", {2026, 3, 1});
    EXPECT_THAT(patients(), ElementsAre("Paul", "Old"));

    driver.click("search_all_time_cb");
    driver.click("include_outlays_cb");
    // With the outlays left out, the total is 1 007.50 + 2 027 = 3 034.50, though their own card
    // still shows 150.25.
    EXPECT_THAT(cards(),
                ElementsAre("$ 1 007.50", "$ 2 027", "$ 12.50", "+$ 1 007", "$ 3 034.50", "$ 150.25"));

    driver.click("debt_card");
    driver.choose("delivery_filter_btn", "Pending (White)");
    driver.fill("search_field", "old");
    driver.click("reset_filters_btn");
    EXPECT_EQ(patients(), kMarchPatients);
    // The month, the rows and the stage are back to their defaults, but 2 694.50 is the sum before
    // outlays: that choice outlived the reset.
    EXPECT_EQ(driver.text("total_card/amount"), "$ 2 694.50");
    EXPECT_EQ(driver.text("search_field"), "");
    EXPECT_EQ(driver.text("delivery_filter_btn"), "All Stages");
}

TEST_F(History, ASumBeyondTheLargestNumberIsShownAsSuchAndNeverAs0)
{
    // Eight of the largest totals: four would already come to more than any number.
    support::history_sql("UPDATE invoices SET total = 1.7976931348623157e308");
    support::history_sql("INSERT INTO invoices (invoice_num, date, total) SELECT invoice_num || 'b', "
                         "'2025-01-01 09:00', total FROM invoices LIMIT 2");
    open_history();
    // The two copies date from 2025 and count only without a period.
    driver.click("search_all_time_cb");
    expect_snack("An amount is too large to be stored. Please check the prices and quantities.", "red");
    screenshots("too_large");
    // Sums that overflow show a dash. Discount and surcharge are not worked out anew from the
    // changed totals, so they keep their amounts, and the outlays are not touched either.
    EXPECT_EQ(cards(), (QStringList{"$ —", "$ —", "$ 12.50", "+$ 1 007", "$ —", "$ 150.25"}));
}

TEST_F(History, ASearchIgnoresCaseAndLeavesTheOutlaysOutOfTheTotal)
{
    open_history();
    // The first keyword differs in case from the stored name. The second has stray spaces and two
    // terms divided by a semicolon, one found in the patient and one in the doctor.
    for (const QString text : {"МЕЛЬНИК", " іван; коваленко "}) {
        search(text);
        EXPECT_THAT(patients(), ElementsAre("Іван"));
        EXPECT_THAT(cards(), ElementsAre("$ 327.50", "$ 0", "$ 12.50", "+$ 0", "$ 327.50", "$ 100.25"));
    }
    driver.click("include_outlays_cb");
    // During a search the box cannot be ticked, as outlays do not belong to one patient's
    // invoices.
    EXPECT_FALSE(driver.property("include_outlays_cb", "ticked").toBool());

    search("");
    // The total is 2 594.25 again, so the outlays are taken off as before the search.
    EXPECT_EQ(cards(), kMarchCards);
    driver.click("outlays_card");
    EXPECT_EQ(page.route(), ui::routes::kOutlays);
}

TEST_F(History, ShowsFiftyRowsAtATimeAndFiltersEachPageByStage)
{
    // Together with the month's five these make 100, exactly two pages. Nos. 90 and 10 are
    // delivered and fall on different pages, as the later inserted come first.
    support::history_sql(R"sql(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 95)
        INSERT INTO invoices (invoice_num, date, clinic, patient, total, is_delivered)
        SELECT n, '2026-03-20 10:00', 'North', 'P' || n, 0.1, n IN (90, 10) FROM numbers)sql");
    open_history();
    const auto* rows = driver.property("history_table", "model").value<QAbstractItemModel*>();
    EXPECT_EQ(rows->rowCount(), 50);
    // The card covers the whole period and not just the loaded rows: 1 687 + 95 × 0.1 = 1 696.50.
    EXPECT_EQ(driver.text("debt_card/amount"), "$ 1 696.50");

    driver.click("load_more_btn");
    EXPECT_EQ(rows->rowCount(), 100);
    EXPECT_FALSE(driver.shows("load_more_btn"));

    driver.choose("delivery_filter_btn", "Delivered (Gray)");
    screenshots("paging");
    // A new filter starts again at the first page. Its fifty rows run from P95 to P46, and P90 is
    // the one delivered among them.
    EXPECT_THAT(patients(), ElementsAre("P90"));
    driver.click("load_more_btn");
    // The second page adds P10 and, from the fixture, Paul Gone.
    EXPECT_THAT(patients(), ElementsAre("P90", "P10", "Paul"));
}

TEST_F(History, OffersAReportOnlyToTheDoctorOfEveryPage)
{
    // Fifty of Dr. Adams after the month's own, and Dr. Brown of the same clinic before them all.
    support::history_sql(R"sql(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 50)
        INSERT INTO invoices (invoice_num, date, clinic, doctor, patient, total)
        SELECT n, '2026-03-20 10:00', 'Smile Clinic', 'Dr. Adams', 'P' || n, 10 FROM numbers
        UNION ALL SELECT 'B', '2026-03-01 08:00', 'Smile Clinic', 'Dr. Brown', 'Bob', 10)sql");
    open_history();
    // "smile" finds 55 invoices. The first fifty are all of Dr. Adams, and Dr. Brown's comes on
    // the second page, so a look at the loaded rows alone would offer the report wrongly. "adams"
    // also exceeds a page but has one doctor throughout.
    for (const auto& [keyword, offered] : {std::pair{"smile", false}, {"adams", true}, {"bob", true}}) {
        search(keyword);
        EXPECT_EQ(driver.shows("send_report_btn"), offered) << keyword;
    }
}

/// What the table holds, shown or not: the patient of each row.
QStringList listed(const QAbstractItemModel& rows)
{
    // Roles are looked up by name, as the page does, so the number behind "patient" does not
    // matter.
    const int patient = rows.roleNames().key("patient");
    QStringList found;
    for (int row = 0; row < rows.rowCount(); ++row)
        found << rows.index(row, 0).data(patient).toString();
    return found;
}

QStringList listed(support::Driver& driver)
{
    return listed(*driver.property("history_table", "model").value<QAbstractItemModel*>());
}

/// Twelve invoices a day, at one minute, of three doctors; some at each stage.
void add_three_hundred_invoices()
{
    // The remainders mix the properties independently. No. 7, for one, falls on March 1, belongs
    // to "Dr 1", is unpaid, has a discount value of 0, is delivered, and has a received date but
    // no try-in date. The discount values run from -10 to 10, so that discounts, surcharges and
    // neither all occur. Equal minutes leave the order within a day to something other than the
    // date.
    support::history_sql(R"sql(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 300)
        INSERT INTO invoices (invoice_num, date, clinic, doctor, patient, total, paid, discount, is_delivered,
                              date_received, date_tryin, date_delivered)
        SELECT n, format('2026-03-%02d 10:00', 1 + n / 12), 'North', 'Dr ' || n % 3, 'P' || n, 10, n % 3 = 0,
               (n % 5 - 2) * 5, n % 7 = 0, iif(n % 2, '01.03.2026', ''), iif(n % 4 = 1, '02.03.2026', ''),
               iif(n % 5 = 0, '04.03.2026', '09.03.2026')
        FROM numbers)sql");
}

TEST_F(History, EachPageFollowsOnTheLastUnderEveryFilter)
{
    add_three_hundred_invoices();
    open_history();
    const records::Period march = records::Period::month_of({2026, 3, 5});
    // Compares the page with the full listing after every click on the button for more, until
    // nothing is left to load.
    const auto expect_pages = [&](records::PaymentFilter payment, std::optional<ledger::Stage> stage,
                                  const QString& search = {}) {
        const QList<records::StoredInvoice> all = daybook::get_filtered_history(march, search, payment);
        QStringList expected;
        for (qsizetype read = 0;; read += ledger::kPageSize) {
            // The stage is applied after the page has been cut. A page of fifty stored rows may
            // therefore add few rows or none, and the expected list grows by as many as match.
            for (const records::StoredInvoice& invoice : all.mid(read, ledger::kPageSize)) {
                if (!stage || ledger::stage_of(invoice, config::now().date()) == stage)
                    expected << invoice.patient;
            }
            ASSERT_EQ(listed(driver), expected) << "after " << read << " rows";
            // Counts stored rows and not matching ones, so the button stays while later pages
            // could still hold a match.
            const bool more = read + ledger::kPageSize < all.size();
            ASSERT_EQ(driver.shows("load_more_btn"), more) << "after " << read << " rows";
            if (!more)
                break;
            driver.click("load_more_btn");
        }
        // An empty expectation would make all comparisons above pass without testing the filter.
        EXPECT_FALSE(expected.isEmpty());
    };

    const QStringList cards{"total_card", "paid_card", "debt_card", "discount_card", "surcharge_card"};
    for (int card = 0; card < cards.size(); ++card) {
        driver.click(cards[card]);
        // The cast needs the cards in the order of the `PaymentFilter` values.
        expect_pages(static_cast<records::PaymentFilter>(card), std::nullopt);
    }
    // Lifts the payment filter, so that the stages are checked over all 305 invoices of the month.
    driver.click("total_card");
    const QStringList stages = driver.options("delivery_filter_btn");
    for (int stage = 1; stage < stages.size(); ++stage) {
        driver.choose("delivery_filter_btn", stages[stage]);
        // Option 0 stands for all stages, so the stage itself is one less than the option.
        expect_pages(records::PaymentFilter::All, static_cast<ledger::Stage>(stage - 1));
    }
    driver.choose("delivery_filter_btn", stages[0]);
    driver.click("debt_card");
    // Among the added invoices the keyword fits P1, P10 to P19 and P100 to P199. Of those 111, 75
    // are unpaid, enough for a second page under search and payment filter together.
    search("p1");
    expect_pages(records::PaymentFilter::Unpaid, std::nullopt, "p1");
}

TEST_F(History, AnInvoiceThatLeavesTheListingMovesNoOtherOnTheNextPage)
{
    add_three_hundred_invoices();
    open_history();
    driver.click("debt_card");
    const QList<records::StoredInvoice> unpaid = daybook::get_filtered_history(
        records::Period::month_of({2026, 3, 5}), {}, records::PaymentFilter::Unpaid);
    const QStringList first_page = listed(driver);

    // Elsewhere one shown invoice is paid and another deleted.
    daybook::update_paid_status(unpaid[10].id, true);
    daybook::delete_invoice_record(unpaid[20].id);
    driver.click("load_more_btn");

    // The rows already shown stay, including the two that changed, and the next fifty follow
    // without a gap.
    QStringList expected = first_page;
    for (const records::StoredInvoice& invoice : unpaid.mid(ledger::kPageSize, ledger::kPageSize))
        expected << invoice.patient;
    EXPECT_EQ(listed(driver), expected);
}

TEST_F(History, APageThatIsStillBeingReadIsReadOnce)
{
    add_three_hundred_invoices();
    open_history();
    {
        const auto busy_database = database::lock_database(config::paths().DB_HISTORY_PATH);
        driver.click_without_waiting("load_more_btn");
        // The first read still waits for the lock, so this second request has to be ignored.
        driver.click_without_waiting("load_more_btn");
    }
    driver.settle();

    // Exactly two pages: a repeated read would show the second one twice or bring a third.
    QStringList expected;
    for (const records::StoredInvoice& invoice :
         daybook::get_filtered_history(records::Period::month_of({2026, 3, 5})).mid(0, 2 * ledger::kPageSize))
        expected << invoice.patient;
    EXPECT_EQ(listed(driver), expected);
}

/// The invoices of March 2026 that the filter leaves, as far as the first `pages` pages reach.
QStringList first_pages(records::PaymentFilter payment, int pages)
{
    QStringList patients;
    for (const records::StoredInvoice& invoice :
         daybook::get_filtered_history(records::Period::month_of({2026, 3, 5}), {}, payment)
             .mid(0, pages * ledger::kPageSize))
        patients << invoice.patient;
    return patients;
}

/// The table of the page by itself, so that a new listing can be shown while a page of the last is read.
class Table : public History {
protected:
    Table()
    {
        // The invoices have to be stored before `load_page` reads them.
        add_three_hundred_invoices();
        table.show(march, ledger::load_page(march), std::nullopt);
    }

    /// Asks for the next page, and shows `next` as a newer listing before that page has been read.
    void overtake_next_page(const ledger::Selection& next)
    {
        // Read before the lock is taken, because this read would otherwise wait for it too.
        const daybook::HistoryPage first_page = ledger::load_page(next);
        const auto busy_database = database::lock_database(config::paths().DB_HISTORY_PATH);
        // This read waits for the lock and finishes after `show` has replaced the listing, once
        // the lock ends with the function.
        table.load_next_page();
        table.show(next, first_page, std::nullopt);
    }

    // Hides the fixture's method of the same name, which reads the page; here the rows come from
    // the model, with full names.
    QStringList patients() { return listed(*table.rows()); }

    const ledger::Selection march{.period = records::Period::month_of({2026, 3, 5})};
    ledger::InvoiceTableModel table{page, page.kept<ledger::InvoiceMailer>()};
};

TEST_F(Table, DropsAPageThatANewerListingHasOvertaken)
{
    overtake_next_page({.period = records::Period::month_of({2026, 4, 5})});
    driver.settle();
    // April has no invoices, so any row here would come from the late page of March.
    EXPECT_THAT(patients(), testing::IsEmpty());
    EXPECT_FALSE(table.has_more());
}

TEST_F(Table, ReadsTheNextPageOfTheListingThatOvertookAPage)
{
    const ledger::Selection unpaid{.period = march.period, .payment = records::PaymentFilter::Unpaid};
    overtake_next_page(unpaid);
    driver.settle();
    // The overtaken read must not leave the table believing that a page is still on its way, or
    // this request would be ignored.
    table.load_next_page();
    driver.settle();
    // The second page continues the unpaid listing, not the one of all invoices whose page was
    // dropped.
    EXPECT_EQ(patients(), first_pages(records::PaymentFilter::Unpaid, 2));
}

TEST_F(History, APageThatFailedCanBeAskedForAgain)
{
    add_three_hundred_invoices();
    open_history();
    break_history("invoices");
    driver.click("load_more_btn");
    // After the failure the position in the listing must be unchanged, so that the next request
    // reads the same page.
    expect_snack(page.t("db_error"), "red");
    repair_history("invoices");
    driver.click("load_more_btn");
    EXPECT_EQ(listed(driver), first_pages(records::PaymentFilter::All, 2));
}

TEST_F(History, OnlyTheNewestRefreshIsShownAndAFailedOneChangesNothing)
{
    open_history();
    {
        const auto busy_database = database::lock_database(config::paths().DB_HISTORY_PATH);
        driver.click_without_waiting("prev_month_btn");
        driver.click_without_waiting("next_month_btn");
        // The three refreshes wait together. The last stands for all of the choices made: March
        // again, and unpaid invoices alone.
        driver.click_without_waiting("debt_card");
        EXPECT_TRUE(driver.shows("loading_indicator"));
        EXPECT_FALSE(driver.shows("history_table"));
    }
    driver.settle();
    EXPECT_THAT(patients(), ElementsAre("John", "Mary"));

    // Invoices can still be read, but the outlays for the cards cannot. The refresh then fails as
    // a whole, and rows and cards of the last listing stay together.
    break_history("outlays");
    driver.click("prev_month_btn");
    expect_snack(page.t("db_error"), "red");
    EXPECT_FALSE(driver.shows("loading_indicator"));
    EXPECT_THAT(patients(), ElementsAre("John", "Mary"));
    EXPECT_EQ(cards(), kMarchCards);
}

TEST_F(History, AnAmountThatIsNoNumberAddsNothingAndAnUnknownPaidFlagMeansDebt)
{
    // Neither NULL nor 2 counts as paid, so the 340 of Paul Gone and of John Doe are both debt,
    // 680 in all. What remains paid is 340 + 327.50 = 667.50.
    support::history_sql("UPDATE invoices SET paid = NULL, doctor = NULL WHERE patient = 'Paul Gone'");
    support::history_sql("UPDATE invoices SET paid = 2 WHERE patient = 'John Doe'");
    // Infinity is as much an amount as text is.
    for (const database::Value& total : {database::Value("12 or so"), database::Value(HUGE_VAL)}) {
        support::history_sql("UPDATE invoices SET total = ? WHERE patient = 'Mary Smith'", {total});
        open_history();

        // Mary Smith's invoice adds neither its total nor its surcharge of 1 007. The total is
        // 667.50 + 680 - 100.25 = 1 247.25.
        EXPECT_THAT(cards(), ElementsAre("$ 667.50", "$ 680", "$ 12.50", "+$ 0", "$ 1 247.25", "$ 100.25"));
        EXPECT_FALSE(driver.property("row[0]/paid_cb", "ticked").toBool());
        EXPECT_EQ(driver.texts("row[2]").last(), "0");
        // A doctor that is NULL shows as a dash.
        EXPECT_EQ(driver.texts("row[4]").at(3), "-");
    }
}

TEST_F(History, TheStatisticsHaveAPeriodOfTheirOwn)
{
    open_history();
    driver.click("paid_card");
    driver.click("detailed_stats_btn");
    screenshots("statistics");
    // All five invoices of the month are counted, with two crowns for 300 and a repair for 40 in
    // each. The paid filter chosen on the page, which would leave three, has no effect here.
    EXPECT_THAT(driver.texts("stats_table/row[0]"), ElementsAre("Crown", "10", "$ 1 500.00"));
    EXPECT_THAT(driver.texts("stats_table/row[1]"), ElementsAre("Repair", "5", "$ 200.00"));

    driver.pick_date("start_date_btn", {2026, 3, 4});
    // From March 4 on there are two invoices, hence four crowns.
    EXPECT_THAT(driver.texts("stats_table/row"), ElementsAre("Crown", "4", "$ 600.00"));
    driver.click("dlg_all_time_cb");
    EXPECT_THAT(driver.texts("stats_table/row"), ElementsAre("Crown", "12", "$ 1 800.00"));

    break_history("invoice_items");
    driver.click("dlg_all_time_cb");
    expect_snack(page.t("db_error"), "red");
    // After a failed read the old figures disappear instead of standing beside a period they do
    // not belong to.
    EXPECT_FALSE(driver.shows("stats_table/row"));

    driver.click("close_btn");
    // The dates picked in the dialog have not moved the period of the page.
    EXPECT_EQ(driver.text("start_date_btn"), "Mar 01, 2026");
}

TEST_F(History, TheStatisticsOfAPeriodWithAnAmountThatIsNoNumberAreRefusedAndNameIt)
{
    open_history();
    // Read as 0, the item would be counted as $ 0.00.
    for (const database::Value& total : {database::Value("abc"), database::Value(HUGE_VAL)}) {
        // One item of one invoice is spoiled, so the message has to name that invoice.
        support::history_sql(
            "UPDATE invoice_items SET total_item = ? WHERE work_type = 'Repair' AND invoice_id = "
            "(SELECT id FROM invoices WHERE patient = 'Mary Smith')",
            {total});
        driver.click("detailed_stats_btn");
        expect_snack("An amount of invoice 260303090000 is not a number", "red");
        EXPECT_FALSE(driver.shows("stats_table/row"));

        // A period without that invoice is counted.
        driver.pick_date("start_date_btn", {2026, 3, 4});
        // The period now starts the day after Mary Smith's invoice, which leaves two repairs at
        // 40.
        EXPECT_THAT(driver.texts("stats_table/row[1]"), ElementsAre("Repair", "2", "$ 80.00"));
        // All time takes in the spoiled item again, and the figures just shown must go.
        driver.click("dlg_all_time_cb");
        expect_snack("An amount of invoice 260303090000 is not a number", "red");
        EXPECT_FALSE(driver.shows("stats_table/row"));
        // Closes the dialog so that the next pass opens it afresh, with the period of the page.
        driver.click("close_btn");
    }
}

} // namespace
