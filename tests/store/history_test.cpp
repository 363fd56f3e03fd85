/*
 * Checks the daybook's reading and changing of stored invoices, internal numbers and outlays,
 * mostly against a real database that a `Lab` provides for the length of a test or of one case.
 * Rows come from `seed_invoice`, or from raw SQL through `history_sql` where a value or a table is
 * wanted that the daybook would not write itself; raw inserts need the tables first, hence the
 * calls of `init_daybook`. The unpaged listing serves as the reference to which pages read one
 * after another are compared. The later tests are about reading all time in parts: they spread
 * rows over the whole range of rowids, damage a page, or let a forked process commit changes
 * during the reading.
 */
#include "daybook/history.h"
#include "daybook/outlays.h"
#include "daybook/parts.h"
#include "daybook/statistics.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/sql.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using database::Connection;
using daybook::get_filtered_history;
using records::PaymentFilter;
using support::history_sql;
using support::sample_draft;
using support::seed_invoice;
using testing::ElementsAre;

// Keeps the order of the rows, so that one comparison checks both the selection and the sorting.
// The expected ids count from 1 in the order of insertion, as the database of a lab starts without
// invoices.
QList<qint64> ids_of(const auto& rows)
{
    QList<qint64> ids;
    for (const auto& row : rows)
        ids << row.id;
    return ids;
}

// The invoice under test is the second one stored. A reader that ignored the invoice id would also
// bring up the items and jobs of the first.
TEST(History, GivesBackWhatWasStored)
{
    const support::Lab lab;
    // This invoice takes job id 1, which is why the jobs expected below are 2 and 3.
    seed_invoice(support::distributed(sample_draft(), {{"Other", "Work", "1"}}));
    // Anna's job is given no price and must come back with 0, beside Ivan's 12.5.
    auto draft =
        support::distributed(sample_draft(), {{"Ivan", "Casting", "2", 12.5}, {"Anna", "Milling", "1"}});
    draft.total = 330;
    draft.expenses = 7;
    draft.notes = "rush";
    draft.currency = "₴";
    draft.stage_dates = {"01.03.2026", "02.03.2026", "03.03.2026"};

    const records::StoredInvoice row = seed_invoice(draft);

    EXPECT_THAT((QStringList{row.invoice_num, row.date, row.clinic, row.address, row.doctor, row.doctor_email,
                             row.patient, row.technician, row.notes, row.currency}),
                ElementsAre("260305143000", "2026-03-05 14:30", "Smile Clinic", "1 Main St", "Dr. Adams",
                            "adams@clinic.test", "John Doe", draft.technician, "rush", "₴"));
    EXPECT_THAT((QList{row.total, row.discount, row.expenses}), ElementsAre(330, 10, 7));
    EXPECT_EQ(row.stage_dates, draft.stage_dates);
    EXPECT_EQ(records::distribution_from_json(row.tech_data), draft.tech_data);
    EXPECT_EQ(daybook::get_invoice_items(row.id), draft.items);
    EXPECT_THAT(daybook::get_technician_jobs(row.id),
                ElementsAre(records::TechnicianJob{2, row.id, "Ivan", "Casting", 2, 12.5},
                            records::TechnicianJob{3, row.id, "Anna", "Milling", 1, 0}));
}

TEST(History, ListsWholeDaysNewestFirst)
{
    const support::Lab lab;
    // The dates are overwritten after seeding, so the ids follow this list and not the time: 1 and
    // 4 tie at 23:59, 3 is the first minute of the day, 5 the first minute of the next, and 6 has
    // no readable time.
    for (const char* date : {"2026-03-05 23:59", "2026-03-04 23:59", "2026-03-05 00:00", "2026-03-05 23:59",
                             "2026-03-06 00:00", "2026-03-05 noon"})
        history_sql("UPDATE invoices SET date = ? WHERE id = ?", {date, seed_invoice().id});

    const QDate day(2026, 3, 5);
    // Sorted as text, "noon" comes above "23:59", so 6 stands between 5 and 4. In the tie of 1 and
    // 4 the higher id goes first.
    EXPECT_THAT(ids_of(get_filtered_history()), ElementsAre(5, 6, 4, 1, 3, 2));
    // Both bounds take in their whole day, from 00:00 to 23:59. Invoice 6 drops out as soon as
    // either bound is set, though as mere text it would pass the lower one.
    EXPECT_THAT(ids_of(get_filtered_history({day, day})), ElementsAre(4, 1, 3));
    EXPECT_THAT(ids_of(get_filtered_history({.start = day})), ElementsAre(5, 4, 1, 3));
    EXPECT_THAT(ids_of(get_filtered_history({.end = day})), ElementsAre(4, 1, 3, 2));
}

TEST(History, PagesOnThroughInvoicesOfOneDateAndOfNone)
{
    const support::Lab lab;
    daybook::init_daybook();
    // Every third invoice, 3, 6 and 9, is undated. Nine rows in pages of two make four full pages
    // and a last one of a single row.
    history_sql(R"sql(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 9)
        INSERT INTO invoices (date, patient) SELECT iif(n % 3, '2026-03-0' || n % 2, NULL), n FROM numbers)sql");

    const QList<qint64> all = ids_of(get_filtered_history());
    QList<qint64> paged;
    std::optional<daybook::HistoryKey> after;
    do {
        const daybook::HistoryPage page = daybook::get_history_page({}, {}, PaymentFilter::All, after, 2);
        EXPECT_EQ(ids_of(page.invoices), all.mid(paged.size(), 2));
        paged += ids_of(page.invoices);
        // `next` must be empty exactly when the last row has been given, so that a reader never
        // fetches an empty page at the end.
        EXPECT_EQ(page.next.has_value(), paged.size() < all.size());
        // The second condition ends the loop even if `next` never runs out, which would otherwise
        // hang the test instead of failing it.
        after = page.next;
    } while (after && paged.size() < all.size());
    EXPECT_EQ(paged, all);
}

TEST(History, PagesOnThroughWhateverIsStoredAsADate)
{
    // As another program or a damaged file may leave them: text that is no UTF-8, below and above the EF
    // that starts U+FFFD, two such texts that read alike, a NUL, a BOM, blobs, numbers and NULL, with ties.
    const std::pair<const char*, int> dates[] = {
        {"'2026-03-06'", 2},
        {"CAST(x'323032362d30332d3035c3' AS TEXT)", 3},
        {"CAST(x'323032362d30332d3035ff' AS TEXT)", 3},
        {"CAST(x'c3' AS TEXT)", 2},
        {"CAST(x'c4' AS TEXT)", 2},
        {"CAST(x'32303236002d3033' AS TEXT)", 2},
        {"CAST(x'efbbbf323032362d30332d3035' AS TEXT)", 2},
        {"''", 2},
        {"x''", 2},
        {"x'00ff'", 2},
        {"x'323032362d30332d3035'", 1},
        {"20260305", 2},
        {"2026.5", 2},
        {"NULL", 3},
    };
    // The counts above add up to 30 rows and the two below make 32. A count above 1 makes a tie,
    // in which only the id can tell where a page ended.
    const auto fill = [&dates] {
        for (const auto& [date, count] : dates) {
            for (int i = 0; i < count; ++i)
                history_sql(QString("INSERT INTO invoices (date) VALUES (%1)").arg(date));
        }
        // The largest id, undated, and after a tie of its own date.
        history_sql("INSERT INTO invoices (id, date) VALUES (9223372036854775807, NULL)");
        // The two rows with explicit ids come last. Once the largest id is taken, SQLite can no
        // longer give a new row the highest id plus one, and the ids before would not be
        // consecutive.
        history_sql("INSERT INTO invoices (id, date) VALUES (9223372036854775806, CAST(x'c3' AS TEXT))");
    };
    // Ours keeps text in the column; another program's may keep numbers too.
    for (const char* made_by : {"", "CREATE TABLE invoices (id INTEGER PRIMARY KEY, date)"}) {
        const support::Lab lab;
        // The other program's table has to exist before `init_daybook` runs. Its `date` has no
        // type, so 20260305 stays an integer there, while a TEXT column turns it into the text
        // '20260305'; blobs stay blobs in both.
        if (*made_by)
            history_sql(made_by);
        daybook::init_daybook();
        fill();
        const QList<qint64> all = ids_of(get_filtered_history());
        ASSERT_EQ(all.size(), 32);
        // With size 1 a page ends after every row, and so inside every tie. The sizes up to 4 also
        // let pages end before, after and across ties of two and three.
        for (qsizetype size = 1; size <= 4; ++size) {
            SCOPED_TRACE(testing::Message() << made_by << " in pages of " << size);
            QList<qint64> paged;
            std::optional<daybook::HistoryKey> after;
            do {
                const daybook::HistoryPage page =
                    daybook::get_history_page({}, {}, PaymentFilter::All, after, size);
                paged += ids_of(page.invoices);
                // Compared after every page and with ASSERT, since a key that leads back to
                // earlier rows would make the loop endless. ASSERT leaves the test at the first
                // wrong page.
                ASSERT_EQ(paged, all.mid(0, paged.size()));
                ASSERT_EQ(page.next.has_value(), paged.size() < all.size());
                after = page.next;
            } while (after);
            EXPECT_EQ(paged, all);
        }
    }
}

TEST(History, NamesTheOnlyDoctorOfOneClinicAmongThoseNamed)
{
    const support::Lab lab;
    daybook::init_daybook();
    struct Invoice {
        database::Value clinic;
        database::Value doctor;
        bool paid = false;
    };
    using database::Bytes;
    // Two different bytes, neither of them valid UTF-8 by itself, which both read as U+FFFD.
    // Stored they differ, read they are the same name.
    const Bytes c3{"\xc3", true};
    const Bytes c4{"\xc4", true};
    const QString unreadable(QChar::ReplacementCharacter);
    // Each case holds the invoices, then the doctor expected among all of them, then the one among
    // the paid. In the second case Brown's invoice is unpaid, so all invoices name two doctors and
    // the paid ones only Adams. In the last, the paid invoices have two doctors and two clinics by
    // their bytes but one of each as read; the unpaid one adds Adams and so a second doctor.
    const std::tuple<QList<Invoice>, std::optional<QString>, std::optional<QString>> cases[] = {
        {{{"Smile", ""}, {"Smile", "Adams", true}, {{}, "Adams"}}, "Adams", "Adams"},
        {{{"Smile", "Adams", true}, {"Smile", "Brown"}}, std::nullopt, "Adams"},
        {{{"Smile", "Adams", true}, {"North", "Adams", true}}, std::nullopt, std::nullopt},
        {{{"Smile", {}, true}, {"", "", true}}, std::nullopt, std::nullopt},
        {{{{}, "Adams", true}, {"", "Adams"}}, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt},
        // Another program's: an empty blob names nobody, and bytes that are no UTF-8 name whom they read as.
        {{{"Smile", "Adams", true}, {Bytes{}, "Adams"}, {"Smile", Bytes{}}}, "Adams", "Adams"},
        {{{c3, c4, true}, {c4, c3, true}, {c4, "Adams"}}, std::nullopt, unreadable},
    };
    for (const auto& [invoices, doctor, paid_doctor] : cases) {
        // Clears the rows of the case before, as all cases share one lab.
        history_sql("DELETE FROM invoices");
        for (const Invoice& invoice : invoices) {
            history_sql("INSERT INTO invoices (date, clinic, doctor, paid) VALUES ('2026-03-05', ?, ?, ?)",
                        {invoice.clinic, invoice.doctor, invoice.paid});
        }
        // This one asks the database, while `sole_doctor` below goes through rows already read.
        // Both have to agree on what counts as unnamed and on which names are equal.
        EXPECT_EQ(daybook::get_sole_doctor({}, {}, PaymentFilter::All), doctor);
        EXPECT_EQ(daybook::get_sole_doctor({}, {}, PaymentFilter::Paid), paid_doctor);
        // The report names the same doctor from its listing.
        EXPECT_EQ(daybook::sole_doctor(get_filtered_history()), doctor);
        EXPECT_EQ(daybook::sole_doctor(get_filtered_history({}, {}, PaymentFilter::Paid)), paid_doctor);
    }
}

// Works on rows in memory alone and needs no lab.
TEST(SoleDoctor, NeedsOneDoctorAndOneClinicAmongThoseNamed)
{
    const records::StoredInvoice adams{.clinic = "Smile", .doctor = "Adams"};

    // The clinic and the doctor may be missing on some invoices, even on different ones, as long
    // as those that are named agree.
    EXPECT_EQ(daybook::sole_doctor({{.clinic = "Smile"}, adams, {.doctor = "Adams"}}), "Adams");
    EXPECT_FALSE(daybook::sole_doctor({adams, {.clinic = "Smile", .doctor = "Brown"}, adams}));
    EXPECT_FALSE(daybook::sole_doctor({adams, {.clinic = "North", .doctor = "Adams"}}));
    // A clinic without a doctor gives no answer, nor does an empty list.
    EXPECT_FALSE(daybook::sole_doctor({{.clinic = "Smile"}}));
    EXPECT_FALSE(daybook::sole_doctor({}));
}

TEST(History, FiltersByPaymentAndTakesARoundingResidueForNothing)
{
    const support::Lab lab;
    // A residue like -1.4e-14 is what sums of doubles leave behind. Of the four only 0.01 and
    // -0.01 amount to a cent; 0.004 must count as neither a discount nor a surcharge.
    for (const double discount : {0.01, -0.01, -1.4e-14, 0.004}) {
        // Invoices 1 and 4, whose discount is positive, are paid, and 2 and 3 are not.
        const records::InvoiceId id = seed_invoice(sample_draft(), {.paid = discount > 0}).id;
        history_sql("UPDATE invoices SET discount = ? WHERE id = ?", {discount, id});
    }

    EXPECT_THAT(ids_of(get_filtered_history({}, {}, PaymentFilter::Paid)), ElementsAre(4, 1));
    EXPECT_THAT(ids_of(get_filtered_history({}, {}, PaymentFilter::Unpaid)), ElementsAre(3, 2));
    EXPECT_THAT(ids_of(get_filtered_history({}, {}, PaymentFilter::Discount)), ElementsAre(1));
    EXPECT_THAT(ids_of(get_filtered_history({}, {}, PaymentFilter::Surcharge)), ElementsAre(2));
    // With all four on one date the listing runs 4, 3, 2, 1, so index 1 is invoice 3, whose stored
    // -1.4e-14 must be read as exactly 0.
    EXPECT_EQ(get_filtered_history()[1].discount, 0);
}

TEST(History, FindsEveryKeywordInAnyCaseAndAnyColumn)
{
    const support::Lab lab;
    seed_invoice();
    auto draft = sample_draft();
    draft.patient = "Іван Ґудзь";
    draft.notes = "O'Neil, Émile";
    seed_invoice(draft);
    // A column that is NULL must not hide the rest of its row. In SQL, joining text with NULL
    // gives NULL, and invoice 1 would then be found by nothing, yet "j%DOE" has to find it.
    history_sql("UPDATE invoices SET notes = NULL WHERE id = 1");

    // Commas and semicolons part the keywords, spaces around them are dropped and empty ones
    // ignored, so " ;, " is no search at all and lists both. A space within a keyword counts:
    // "ґудзь іван" does not occur in "Іван Ґудзь". All keywords must be found, though each may be
    // in another column. `_` stands for one character and `%` for any run of them. The address is
    // not searched, and quotes are plain text.
    const std::pair<QString, QList<qint64>> cases[] = {
        {"іван", {2}},      {"ІВАН ҐУДЗЬ", {2}},
        {"ґудзь іван", {}}, {" ґудзь, SMILE; ;", {2}},
        {"іван; john", {}}, {"éMILE,o'neil", {2}},
        {"ів_н", {2}},      {"j%DOE", {1}},
        {" ;, ", {2, 1}},   {"260305, dr., @clinic, anna", {2, 1}},
        {"Main St", {}},    {"') OR 1 --", {}},
    };
    for (const auto& [search, ids] : cases)
        EXPECT_EQ(ids_of(get_filtered_history({}, search)), ids) << search.toStdString();
}

TEST(History, FindsAKeywordInTheCaseOfAnyAlphabet)
{
    const support::Lab lab;
    daybook::init_daybook();
    for (const char* patient : {"Ὀδυσσεύς", "\u212Aelvin", "𐐔𐐯𐑅𐐨𐑉𐐯𐐻"})
        history_sql("INSERT INTO invoices (date, patient) VALUES ('2026-03-05', ?)", {patient});
    // A byte that is no UTF-8 counts as one character.
    history_sql("INSERT INTO invoices (date, patient) VALUES ('2026-03-05', CAST(x'ff' AS TEXT) || 'ÑANDÚ')");

    // Case is folded, accents are not: the final ς equals σ and Σ, but "ΟΔΥΣΣΕΎΣ" without its
    // breathing mark finds nothing. The Kelvin sign equals k, and the third name lies beyond
    // U+FFFF, where a letter takes two UTF-16 units. Invoice 4 has one unreadable byte before
    // "ÑANDÚ", so one `_` matches and two do not.
    const std::pair<QString, QList<qint64>> cases[] = {
        {"ὀδυσσεύσ", {1}}, {"ΔΥΣΣΕΎΣ", {1}}, {"ὀ_υ%Σ", {1}},  {"ΟΔΥΣΣΕΎΣ", {}},
        {"kELVIN", {2}},   {"𐐼𐐯𐑅", {3}},     {"_ñandú", {4}}, {"__ñandú", {}},
    };
    for (const auto& [search, ids] : cases)
        EXPECT_EQ(ids_of(get_filtered_history({}, search)), ids) << search.toStdString();
}

TEST(History, TakesAnInfiniteAmountForOneThatIsNoNumber)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, database::Value> cases[] = {
        {"text", "twelve"}, {"infinity", kInfinity}, {"minus infinity", -kInfinity}, {"NaN", std::nan("")}};
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        // A lab for each case, so that the ids start from 1 again and no amount of the case before
        // is left.
        const support::Lab lab;
        seed_invoice();
        seed_invoice();
        daybook::add_outlay({2026, 3, 5}, "Rent", 1);
        // `?1` puts the same value into every column named. Only invoice 1 and its first item are
        // spoilt; invoice 2 stays intact to show that the sums go on without the bad values.
        history_sql("UPDATE invoices SET total = ?1, discount = ?1, expenses = ?1 WHERE id = 1", {stored});
        history_sql("UPDATE invoice_items SET price = ?1, total_item = ?1 WHERE id = 1", {stored});
        history_sql("UPDATE outlays SET amount = ?", {stored});

        // Both invoices have the same date, so the higher id comes first and index 1 is invoice 1.
        const records::StoredInvoice row = get_filtered_history().value(1);
        EXPECT_THAT((QList{row.total, row.discount, row.expenses}), ElementsAre(0, 0, 0));
        const records::WorkItem item = daybook::get_invoice_items(1).value(0);
        EXPECT_THAT((QList{item.price, item.total}), ElementsAre(0, 0));
        EXPECT_EQ(daybook::get_outlays().value(0).amount, 0);
        // An amount read as 0 looks like a real 0 in the row. This call is what tells the two
        // apart, and it must not blame invoice 2.
        EXPECT_TRUE(daybook::has_unreadable_amount(1));
        EXPECT_FALSE(daybook::has_unreadable_amount(2));

        // The 340 are invoice 2's alone. An infinity let into the sum would have made it infinite,
        // and infinity less infinity is NaN.
        const daybook::HistoryTotals totals = daybook::get_history_totals({}, {});
        EXPECT_THAT((QList{totals.paid.value(), totals.unpaid.value(), totals.discounts.value(),
                           totals.surcharges.value()}),
                    ElementsAre(0, 340, 0, 0));
        EXPECT_EQ(daybook::get_work_statistics({}).value(0).total.value(), 300);
    }
}

TEST(History, TotalsWhatIsLeftOfAnInvoiceWhoseTotalOrDiscountIsNaN)
{
    const support::Lab lab;
    seed_invoice();
    seed_invoice();
    // SQLite stores NaN as NULL.
    history_sql("UPDATE invoices SET total = ?, discount = 10 WHERE id = 1", {std::nan("")});
    history_sql("UPDATE invoices SET discount = ? WHERE id = 2", {std::nan("")});

    // Total and discount are judged separately. Invoice 1 has lost its total but still adds its
    // discount of 10; invoice 2 has lost its discount but still adds its 340 unpaid.
    const daybook::HistoryTotals totals = daybook::get_history_totals({}, {});
    EXPECT_THAT((QList{totals.paid.value(), totals.unpaid.value(), totals.discounts.value(),
                       totals.surcharges.value()}),
                ElementsAre(0, 340, 10, 0));
}

// All time is read in parts, by several connections at once, once there are many invoices.
TEST(History, TotalsOfAllTimeTakeEveryInvoiceOnceWhereverItsRowLies)
{
    // Rows 1 to 60,000 of 1 each; every other one paid, every fifth one Ivan's. A row of 1000 at each end of
    // what a rowid can be, and one at 0, all paid and Ivan's.
    constexpr auto kInvoices = R"sql(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000)
        INSERT INTO invoices (id, total, paid, discount, patient)
        SELECT i, 1, i % 2 = 0, 0, iif(i % 5, 'Марія Бондар', 'Іван Мельник') FROM n)sql";
    // Of 60,000 rows the even half is paid. Every fifth row makes 12,000 for Ivan, again half of
    // them even, hence 6,000 and 6,000. The three extreme rows add 3,000 to what is paid in both
    // searches and nothing to the unpaid.
    const struct {
        const char* name;
        bool with_extremes;
        QList<std::optional<double>> all, ivans;
    } cases[] = {
        {"rows 1 to 60,000", false, {30'000, 30'000}, {6'000, 6'000}},
        {"and rows at either end", true, {33'000, 30'000}, {9'000, 6'000}},
    };
    for (const auto& [name, with_extremes, all, ivans] : cases) {
        SCOPED_TRACE(name);
        const support::Lab lab;
        daybook::init_daybook();
        history_sql(kInvoices);
        if (with_extremes) {
            // The distance between these two ends is 2^64 - 1, which overflows a signed 64-bit
            // number, so the range cannot be split by simply subtracting one end from the other.
            // Rows below 1 would also be lost to a reader that starts at 1.
            history_sql(
                "INSERT INTO invoices (id, total, paid, discount, patient) VALUES "
                "(-9223372036854775808, 1000, 1, 0, 'Іван Мельник'), (0, 1000, 1, 0, 'Іван Мельник'), "
                "(9223372036854775807, 1000, 1, 0, 'Іван Мельник')");
        }
        // The search is in capitals while the names are stored in mixed case, so reading in parts
        // must fold case like the listing does.
        for (const auto& [search, expected] : {std::pair{"", all}, {"МЕЛЬНИК", ivans}}) {
            const daybook::HistoryTotals totals = daybook::get_history_totals({}, search);
            EXPECT_EQ((QList{totals.paid.value(), totals.unpaid.value()}), expected) << search;
        }
    }
}

TEST(History, PagesOfAllTimeFollowOneAnotherWhereverTheirRowsLie)
{
    // 60,000 invoices whose dates follow no order of their rows, two to each date, and some undated. Ivan is
    // on every third; Taras on a few over all the rows, half of them undated; Oleh on a few rows together.
    constexpr auto kInvoices = R"sql(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000)
        INSERT INTO invoices (id, date, patient)
        SELECT i, iif(i % 997 = 0 OR i % 1226 = 0, NULL, printf('2026-%05d', i * 7919 % 30000)),
               CASE WHEN i BETWEEN 100 AND 160 THEN 'Олег Коваль' WHEN i % 613 = 0 THEN 'Тарас Шевчук' WHEN i % 3 = 0 THEN 'Іван Мельник' ELSE 'Марія Бондар' END
        FROM n)sql";
    const support::Lab lab;
    daybook::init_daybook();
    // 7919 shares no factor with 30000, so i * 7919 % 30000 takes each value once in every 30,000
    // rows. Neighbouring rows thus get dates far apart, and a page has to be gathered from all
    // over the table.
    history_sql(kInvoices);
    // The newest invoices fill Ivan's pages, until the last ones; none of the others'.
    for (const auto& [search, size] : {std::pair{"мельник", 1000}, {"ШЕВЧУК", 7}, {"коваль", 7}}) {
        SCOPED_TRACE(search);
        const QList<qint64> all = ids_of(get_filtered_history({}, search));
        // Makes sure that the paging is put to some work. Taras has 97 invoices, 48 of them
        // undated, which is 13 pages of 7 and one of 6; Oleh has the 61 rows from 100 to 160.
        ASSERT_GT(all.size(), 6 * size);
        QList<qint64> paged;
        std::optional<daybook::HistoryKey> after;
        do {
            const daybook::HistoryPage page =
                daybook::get_history_page({}, search, PaymentFilter::All, after, size);
            paged += ids_of(page.invoices);
            ASSERT_EQ(paged, all.mid(0, paged.size()));
            ASSERT_EQ(page.next.has_value(), paged.size() < all.size());
            after = page.next;
        } while (after);
        EXPECT_EQ(paged.size(), all.size());
    }
    // A search that finds nothing ends with its first page, which is empty and has no key to go on
    // from.
    const daybook::HistoryPage none = daybook::get_history_page({}, "нікого", PaymentFilter::All, {}, 7);
    EXPECT_TRUE(none.invoices.isEmpty());
    EXPECT_FALSE(none.next);
}

// 20,000 invoices of 1, every other one paid, each of its own date; Taras on every 613th. All time is read
// in two parts.
constexpr auto kTwoParts = R"sql(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
    INSERT INTO invoices (id, date, total, paid, discount, patient)
    SELECT i, printf('2026-%05d', i * 7919 % 30000), 1, i % 2 = 0, 0,
           iif(i % 613, 'Марія Бондар', 'Тарас Шевчук') FROM n)sql";

// Compares invoices by date where their ids may change during the test. This works because no two
// dated invoices in those tests share a date.
QStringList dates_of(const auto& rows)
{
    QStringList dates;
    for (const auto& row : rows)
        dates << row.date;
    return dates;
}

/// Every invoice of the search, paged through in pages of 7.
QList<records::StoredInvoice> paged_through(const QString& search)
{
    // Each page is read by a call of its own, and another program may commit between two of them.
    // The dates still come out alike, since an invoice that only changes its rowid keeps its place
    // when its date is unique.
    QList<records::StoredInvoice> paged;
    std::optional<daybook::HistoryKey> after;
    do {
        const daybook::HistoryPage page = daybook::get_history_page({}, search, PaymentFilter::All, after, 7);
        paged += page.invoices;
        after = page.next;
    } while (after);
    return paged;
}

/// Another program, which moves the invoice of rowid `near` to `far` and back, in a commit each, until it is
/// ended. It keeps one connection open, and so the log's files are there throughout.
class Mover {
public:
    // Both lie outside the ids 1 to 20,000 of the other rows, one below and one far above. Parts
    // read from different states could therefore meet the moved invoice twice or not at all.
    static constexpr qint64 kNear = -5;
    static constexpr qint64 kFar = 9'000'000'000'000'000'000;

    /// `reinserts`: the invoice is inserted anew and its old row deleted, instead of being moved.
    Mover(const QString& path, std::chrono::microseconds pause, bool reinserts = false)
        : pid_(fork())
    {
        // The parent keeps the child's pid and goes on with the test. The child never leaves this
        // constructor.
        if (pid_ != 0)
            return;
        try {
            // Opened after the fork, as a SQLite connection must not be carried over into a child
            // process.
            Connection db(path);
            for (qint64 to = kFar;; to = to == kFar ? kNear : kFar) {
                // One transaction holds the insertion and the deletion together. Every committed
                // state then has the invoice exactly once, which is what the readers' expected
                // sums rest on.
                db.in_transaction(database::Access::Write, [&] {
                    if (!reinserts)
                        return void(
                            db.run("UPDATE invoices SET id = ? WHERE id IN (?, ?)", {to, kNear, kFar}));
                    // Looks for the row at both places, since it is at one of them and the
                    // statement need not know which. It must run before the deletion, which
                    // removes the row it copies from.
                    db.run("INSERT INTO invoices (id, date, total, paid, discount, patient) "
                           "SELECT ?, date, total, paid, discount, patient FROM invoices WHERE id IN (?, ?)",
                           {to, kNear, kFar});
                    // Deletes at the place the invoice has just left: with `to` at `kFar` that is
                    // `kNear`, and the other way round.
                    db.run("DELETE FROM invoices WHERE id = ?", {to == kFar ? kNear : kFar});
                });
                std::this_thread::sleep_for(pause);
            }
        } catch (...) {
            // `_exit` ends the child on the spot. An exception let through would unwind into the
            // test, and the child would run destructors and further tests alongside the parent.
            _exit(1);
        }
    }

    ~Mover()
    {
        // The child loops for ever, so it has to be killed. Waiting for it afterwards makes sure
        // that it no longer touches the database when the lab, declared before the mover and so
        // destroyed after it, is taken down.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    Q_DISABLE_COPY_MOVE(Mover)

    bool still_moves() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_;
};

/// The whole process is the user nobody for as long as it lives, and root again after. Only root can make it.
class AsNobody {
public:
    AsNobody()
    {
        // Root stays the saved user, who may become root again.
        const passwd* nobody = getpwnam("nobody");
        // The group goes first, because once the user is no longer root the process may not change
        // its group.
        holds_ = nobody && setresgid(nobody->pw_gid, nobody->pw_gid, 0) == 0
                 && setresuid(nobody->pw_uid, nobody->pw_uid, 0) == 0;
    }

    ~AsNobody()
    {
        // The other way round: root's user id is needed before the group can be set back. A
        // process stuck as nobody would spoil the tests after this one, so it is aborted.
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)
            std::abort();
    }

    Q_DISABLE_COPY_MOVE(AsNobody)

    bool holds() const { return holds_; }

private:
    bool holds_ = false;
};

/// How another program changes the history while all time is read, and who reads it.
struct Beside {
    // Passed on to `Mover`. A row moved keeps being one row, while one inserted anew exists twice
    // within the transaction.
    bool reinserts;
    bool as_reader_who_may_only_read;
    const char* journal_mode = "WAL";
};

// GoogleTest finds this by its name and the type of its argument, and uses it to name the
// parameter in its messages instead of printing raw bytes.
void PrintTo(const Beside& beside, std::ostream* out)
{
    *out << (beside.reinserts ? "an invoice inserted anew" : "an invoice moved")
         << (beside.as_reader_who_may_only_read ? ", read by a user who may only read it" : "") << ", in "
         << beside.journal_mode << " mode";
}

class AllTime : public testing::TestWithParam<Beside> {};

TEST_P(AllTime, IsReadInOneCommittedStateWhileAnotherProgramMovesAnInvoiceBetweenItsParts)
{
    if (GetParam().as_reader_who_may_only_read && geteuid() != 0)
        GTEST_SKIP() << "Reading as another user needs root";
    const support::Lab lab;
    daybook::init_daybook();
    const QString path = config::paths().DB_HISTORY_PATH;
    // WAL mode is recorded in the database file, so connections opened later, in this process and
    // in the mover, use it too.
    support::run_sql(path, QString("PRAGMA journal_mode = ") + GetParam().journal_mode);
    history_sql(kTwoParts);
    // Taras's invoice of 1000, which the other program moves from one end of the rowids to the other and
    // back.
    history_sql("INSERT INTO invoices (id, date, total, paid, discount, patient) "
                "VALUES (?, '2026-09999.5', 1000, 1, 0, 'Тарас Шевчук')",
                {Mover::kNear});
    // Taken before the mover starts, as the reference for all rounds. 20,000 / 613 gives 32
    // invoices, and the one that moves makes 33.
    const QStringList tarases = dates_of(get_filtered_history({}, "шевчук"));
    ASSERT_EQ(tarases.size(), 33);

    // Every committed state holds the same.
    const auto what_differs = [&tarases]() -> std::string {
        // Whether a commit falls between two parts is a matter of chance, so the reading is
        // repeated.
        for (int round = 0; round < 20; ++round) {
            const daybook::HistoryTotals all = daybook::get_history_totals({}, "");
            const daybook::HistoryTotals found = daybook::get_history_totals({}, "ШЕВЧУК");
            const QStringList paged = dates_of(paged_through("шевчук"));
            // Half of 20,000 is 10,000 paid, and the moving invoice adds 1,000. Missing it would
            // give 10,000 and counting it twice 12,000; for Taras, whose sum is 32 + 1000, that
            // would be 32 or 2032.
            if (all.paid.value() != 11'000 || all.unpaid.value() != 10'000
                || (found.paid + found.unpaid).value() != 1032 || paged != tarases) {
                // The text describes the first round that differs, with -1 for a sum that has no
                // value. An empty text means that no round did.
                return QString("in round %1: paid %2, unpaid %3, Taras's %4, and %5 of his invoices")
                    .arg(round)
                    .arg(all.paid.value().value_or(-1))
                    .arg(all.unpaid.value().value_or(-1))
                    .arg((found.paid + found.unpaid).value().value_or(-1))
                    .arg(paged.size())
                    .toStdString();
            }
        }
        return {};
    };
    if (GetParam().as_reader_who_may_only_read) {
        // The laboratory's folder, and the test's own around it.
        const QString folder_of_lab = QFileInfo(path).path();
        // To open the file, another user needs the right to pass through the folders above it.
        // 0755 gives that without the right to write, so this reader cannot create files there.
        for (const QString& folder : {folder_of_lab, QFileInfo(folder_of_lab).path()})
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    // Forked while the process is still root, so the mover goes on writing after the reader has
    // given up its rights.
    const Mover mover(path, std::chrono::microseconds(500), GetParam().reinserts);
    if (GetParam().as_reader_who_may_only_read) {
        // Ends with this block, before the mover's destructor runs: nobody may not kill a process
        // of root.
        const AsNobody nobody;
        ASSERT_TRUE(nobody.holds());
        EXPECT_EQ(what_differs(), "");
    } else {
        EXPECT_EQ(what_differs(), "");
    }
    // Had the mover ended early, by a lock it could not get for instance, the rounds would have
    // been read beside no changes and proved nothing.
    EXPECT_TRUE(mover.still_moves());
}

INSTANTIATE_TEST_SUITE_P(History, AllTime,
                         testing::Values(Beside{false, false}, Beside{true, false}, Beside{false, true},
                                         Beside{true, true},
                                         // Readers and the writer then wait for each other's locks.
                                         Beside{false, false, "DELETE"}, Beside{true, true, "DELETE"}));

TEST(Parts, BeginInOneCommittedStateOrNotAtAllWhileAnotherProgramCommitsWithoutRest)
{
    const support::Lab lab;
    daybook::init_daybook();
    const QString path = config::paths().DB_HISTORY_PATH;
    support::run_sql(path, "PRAGMA journal_mode = WAL");
    // A single row, whose id alone tells which committed state a reader sees.
    history_sql("INSERT INTO invoices (id) VALUES (?)", {Mover::kNear});

    const Mover mover(path, std::chrono::microseconds(0));
    int begun = 0;
    for (int round = 0; round < 200; ++round) {
        QSet<qint64> states;
        for (const auto& reader : daybook::readers_in_one_state(8))
            states << reader->integer("SELECT id FROM invoices").value_or(0);
        // One id means that all eight began in the same state. None means that no common state was
        // caught between the commits, which is allowed; two would be a torn reading.
        ASSERT_LE(states.size(), 1) << "in round " << round;
        begun += !states.isEmpty();
    }
    // Giving up every time would pass the check in the loop, so at least one round must have
    // begun.
    EXPECT_GT(begun, 0);
    EXPECT_TRUE(mover.still_moves());
}

TEST(History, AllTimeIsReadWholeWhereTheRowidOfAnotherProgramsTableCannotBeRead)
{
    constexpr auto kColumns = "id INTEGER PRIMARY KEY, date TEXT, total REAL, paid INTEGER, discount REAL, "
                              "patient TEXT";
    // A column named `rowid` hides SQLite's own; here it stays NULL, and a range asked of it would
    // match no row. A table WITHOUT ROWID has none to ask for. Either way the reading must do
    // without ranges of rowids.
    for (const QString& table : {QString("CREATE TABLE invoices (%1, rowid INTEGER)").arg(kColumns),
                                 QString("CREATE TABLE invoices (%1) WITHOUT ROWID").arg(kColumns)}) {
        SCOPED_TRACE(table.toStdString());
        const support::Lab lab;
        history_sql(table);
        daybook::init_daybook();
        history_sql(kTwoParts);
        const daybook::HistoryTotals all = daybook::get_history_totals({}, "");
        EXPECT_EQ((QList{all.paid.value(), all.unpaid.value()}),
                  (QList<std::optional<double>>{10'000, 10'000}));
        EXPECT_EQ(dates_of(paged_through("шевчук")), dates_of(get_filtered_history({}, "шевчук")));
        // Two empty lists would be equal as well, so the number is checked too.
        EXPECT_EQ(paged_through("шевчук").size(), 32);
    }
}

TEST(History, ADamagedPageInOnePartOfAllTimeFailsTheWholeReading)
{
    const support::Lab lab;
    daybook::init_daybook();
    history_sql(kTwoParts);
    // The first part then holds every invoice but this one, and the damage.
    history_sql("INSERT INTO invoices (id, total, paid, discount) VALUES (9000000000000000000, 1, 1, 0)");
    support::zero_a_page_of(config::paths().DB_HISTORY_PATH, "invoices");
    // The sum of the part that can be read must not be passed off as the whole; the failure has to
    // reach the caller.
    EXPECT_ANY_THROW(daybook::get_history_totals({}, ""));
    EXPECT_ANY_THROW(paged_through("шевчук"));
}

TEST(Parts, AreAllReadBeforeTheFirstFailureIsPassedOn)
{
    const support::Lab lab;
    daybook::init_daybook();
    // Whichever thread takes which part, and the caller's own may take one.
    for (int round = 0; round < 20; ++round) {
        // Atomic, because a reading thread may set it while this one looks. It lives for one round
        // only, so a part still running after `read_parts` has thrown would write to a variable
        // that is gone.
        std::atomic<bool> slow_ended = false;
        // The range starting at 0 fails at once while the other takes 20 ms, so the failure is
        // there well before the last part ends.
        const auto read = [&slow_ended](Connection&, const daybook::RowRange& range) {
            if (range.first == 0)
                throw std::runtime_error("a damaged page");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            slow_ended = true;
            return 0;
        };
        const auto then = [](Connection&, const QList<int>& parts) { return parts.size(); };
        EXPECT_THAT(
            [&] {
                daybook::read_parts(QList<daybook::RowRange>{{0, 0}, {1, 1}}, read, then);
            },
            testing::ThrowsMessage<std::runtime_error>(testing::StrEq("a damaged page")));
        // Shows that `read_parts` waited for the slow part before it threw.
        ASSERT_TRUE(slow_ended) << "in round " << round;
    }
}

TEST(History, FindsAnAmountThatIsNoNumberInEveryAmountColumnOfAnInvoice)
{
    const support::Lab lab;
    // Gives both invoices a technician's job, so that there is a `technician_jobs` row to spoil in
    // the one and to leave alone in the other.
    const auto draft = support::distributed(sample_draft(), {{"Anna", "Milling", "2", 20}});
    seed_invoice(draft);
    seed_invoice(draft);
    const char* columns[] = {"invoices.total",      "invoices.discount",        "invoices.expenses",
                             "invoice_items.price", "invoice_items.total_item", "technician_jobs.price"};
    const std::pair<const char*, database::Value> values[] = {
        {"text", "twelve"}, {"infinity", std::numeric_limits<double>::infinity()}, {"NaN", std::nan("")}};
    // Each name is split at its dot: "invoice_items.price" gives the table `invoice_items` and the
    // column `price`. An invoice is found by `id` in its own table and by `invoice_id` in the two
    // others.
    for (const QString column : columns) {
        const QString table = column.section('.', 0, 0);
        const QString invoice = table == "invoices" ? "id" : "invoice_id";
        for (const auto& [name, value] : values) {
            SCOPED_TRACE(column.toStdString() + " as " + name);
            history_sql(
                QString("UPDATE %1 SET %2 = ? WHERE %3 = 1").arg(table, column.section('.', 1), invoice),
                {value});
            EXPECT_TRUE(daybook::has_unreadable_amount(1));
            EXPECT_FALSE(daybook::has_unreadable_amount(2));
            // Without a WHERE, this puts a readable 1 into the column for both invoices. Otherwise
            // the value just tried would still be found when the next column has its turn.
            history_sql(QString("UPDATE %1 SET %2 = 1").arg(table, column.section('.', 1)));
            EXPECT_FALSE(daybook::has_unreadable_amount(1));
        }
    }
}

TEST(History, SetsEachFlagOnOneInvoice)
{
    const support::Lab lab;
    for (int i = 0; i < 3; ++i)
        seed_invoice(sample_draft(), {.paid = true});

    daybook::update_paid_status(1, false);
    daybook::update_delivery_status(2, true);
    EXPECT_TRUE(daybook::mark_as_sent(3));

    QList<std::tuple<bool, bool, bool>> flags;
    // The listing runs from the newest down, and prepending turns it round, so the flags stand in
    // the order of ids 1, 2, 3.
    for (const records::StoredInvoice& row : get_filtered_history())
        flags.prepend({row.paid, row.is_delivered, row.is_sent});
    // Each call changes one flag of one invoice: 1 loses only its payment, 2 and 3 stay paid and
    // gain one flag each.
    EXPECT_THAT(flags, ElementsAre(std::tuple(0, 0, 0), std::tuple(1, 1, 0), std::tuple(1, 0, 1)));
}

TEST(History, ReportsAFailureEachInItsOwnWay)
{
    const support::Lab lab;
    EXPECT_FALSE(daybook::mark_as_sent(1));
    EXPECT_EQ(daybook::get_internal_invoice_number(1), "???");
    EXPECT_ANY_THROW(daybook::update_paid_status(1, true));
    EXPECT_ANY_THROW(get_filtered_history());
}

TEST(InternalNumbers, FollowTheOrderOfAskingAndGoWithTheirInvoice)
{
    const support::Lab lab;
    for (int i = 0; i < 3; ++i)
        seed_invoice();
    EXPECT_EQ(daybook::get_internal_invoice_number(2), "001");
    EXPECT_EQ(daybook::get_internal_invoice_number(1), "002");
    // Asking again gives back the number already assigned instead of a new one.
    EXPECT_EQ(daybook::get_internal_invoice_number(2), "001");

    daybook::delete_invoice_record(1);
    EXPECT_THAT(history_sql("SELECT DISTINCT invoice_id FROM invoice_items"), ElementsAre("2", "3"));
    // Deleting invoice 1 has freed 002, the highest number in use, so the next invoice asked for
    // gets it.
    EXPECT_EQ(daybook::get_internal_invoice_number(3), "002");

    // Tells two ways of counting apart: the highest number plus one is 1000, the count of numbers
    // plus one would be 3. It also shows that three digits are the least width and not a limit.
    history_sql("UPDATE internal_numbers SET internal_num = 999 WHERE invoice_id = 3");
    EXPECT_EQ(daybook::get_internal_invoice_number(4), "1000");
}

TEST(Outlays, AreListedByPeriodAndReleaseTheirJobsWhenDeleted)
{
    const support::Lab lab;
    seed_invoice(support::distributed(sample_draft(), {{"Anna", "Milling", "1"}, {"Ivan", "Casting", "1"}}));
    const QDate day(2026, 3, 5);
    const records::OutlayId payout = daybook::add_outlay(day, "Pay for Anna", 20.5);
    daybook::add_outlay(day.addDays(1), "Pay for Ivan", 10);
    daybook::add_outlay(day.addDays(-1), "Rent", 500);
    // Ties each job to the outlay of the same id: Anna's job 1 to outlay 1, Ivan's job 2 to outlay
    // 2.
    history_sql("UPDATE technician_jobs SET is_paid_to_tech = 1, outlay_id = id");

    // Sorted by date, newest first, and not by id: outlay 2 is of the 6th, 1 of the 5th and 3 of
    // the 4th.
    EXPECT_THAT(ids_of(daybook::get_outlays()), ElementsAre(2, 1, 3));
    EXPECT_THAT(daybook::get_outlays({day, day}),
                ElementsAre(testing::FieldsAre(payout, "2026-03-05", "Pay for Anna", 20.5)));

    daybook::delete_outlay_record(payout);
    EXPECT_THAT(ids_of(daybook::get_outlays()), ElementsAre(2, 3));
    // Only the job of the deleted outlay is open for payment again. Ivan's keeps both its flag and
    // its outlay.
    EXPECT_THAT(history_sql("SELECT is_paid_to_tech, outlay_id FROM technician_jobs"),
                ElementsAre("0|NULL", "1|2"));
}

} // namespace
