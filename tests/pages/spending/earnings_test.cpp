/*
 * Works out what a technician is paid for delivered invoices, and how the percentage in that sum
 * is read and shown. The payout tests go through payout_of_a, which lets find_work gather the
 * works of technician "A" and hands them to calculate_payout. Priced work pays quantity times
 * price, unpriced work a percentage of the invoice total. The results also name the stored jobs to
 * be settled and those to be created from the technician text.
 */
#include "platform/error.h"
#include "records/numbers.h"
#include "spending/earnings.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using records::StoredInvoice;
using records::TechnicianJob;

StoredInvoice delivered(records::InvoiceId id, double total, const QString& technician)
{
    return {.id = id, .total = total, .technician = technician, .is_delivered = true};
}

// The job belongs to "A" in each case. A price of zero or less makes it unpriced.
TechnicianJob stored(records::JobId id, records::InvoiceId invoice_id, int qty, double price,
                     bool paid = false)
{
    return {id, invoice_id, "A", "Milling", qty, price, paid};
}

// None stands for an amount that is no finite number, whereas an unreadable price throws. "Whole"
// is the description given to work that the technician text does not describe.
std::optional<records::Payout> payout_of_a(const QList<StoredInvoice>& invoices,
                                           const QList<TechnicianJob>& jobs, double percent)
{
    return spending::calculate_payout(spending::find_work({"A", {}, invoices, jobs}, "Whole").works, percent);
}

TEST(Payout, IsWorkedOutFromStoredJobsOrElseFromTheTechnicianText)
{
    // "priced" gives 2 × 20 + 3 × 1.5 = 44.50 and ignores the percentage. "unpriced" gives 10% of
    // 500 + 734.5 = 123.45, counting invoice 1 once despite its two jobs. "mixed" adds 40 to 15%
    // of 999.99, which is 189.9985 and rounds to 190.00. "shares in the text" gives 2 × 150 plus
    // 10% of 200, or 320.00.
    const struct {
        const char* name;
        QList<StoredInvoice> invoices;
        QList<TechnicianJob> jobs;
        QString amount;
        QList<records::JobId> ids;
        // Jobs read from the text carry the id 0, as they are not stored yet.
        QList<TechnicianJob> from_text;
        double percent = 10;
    } cases[] = {
        {"priced", {delivered(1, 1000, "")}, {stored(7, 1, 2, 20), stored(8, 1, 3, 1.5)}, "44.50", {7, 8}},
        {"unpriced, once for each invoice",
         {delivered(1, 500, ""), delivered(2, 734.5, "")},
         {stored(7, 1, 3, 0), stored(8, 1, 1, 0), stored(9, 2, 1, -5)},
         "123.45",
         {7, 8, 9}},
        {"mixed",
         {delivered(1, 999.99, "")},
         {stored(7, 1, 1, 0), stored(8, 1, 1, 40)},
         "190.00",
         {7, 8},
         {},
         15},
        {"only the name", {delivered(1, 340, " A ")}, {}, "34.00", {}, {{0, 1, "A", "Whole", 1, 0}}},
        {"shares in the text",
         {delivered(1, 1000, "A (Crown x2 @150.0) + B (Model x1 @1.2.3) + C"),
          delivered(2, 200, "A (Model x4 @0)")},
         {},
         "320.00",
         {},
         {{0, 1, "A", "Crown", 2, 150}, {0, 2, "A", "Model", 4, 0}}},
        {"texts that give nothing",
         {delivered(1, 100, "A + B"), delivered(2, 100, "B (Crown x2) + A"),
          delivered(3, 100, "a (Crown x1)"), delivered(4, 100, "AB"), delivered(5, 100, "N/A")},
         {},
         "0.00"},
        {"stored jobs hide the text",
         {delivered(1, 100, "A (Crown x9 @9)")},
         {stored(7, 1, 1, 20)},
         "20.00",
         {7}},
        {"undelivered",
         {{.id = 1, .total = 100},
          {.id = 2, .total = 100, .technician = "A"},
          {.id = 3, .technician = "A (Crown x2 @1.2.3)"}},
         {stored(7, 1, 1, 20)},
         "0.00"},
        {"already paid",
         {delivered(1, 500, "A"), delivered(2, 300, "")},
         {stored(7, 1, 1, 0, true), stored(8, 2, 1, 0, true), stored(9, 2, 1, 0)},
         "30.00",
         {9}},
        {"a tie goes down to the even cent",
         {delivered(1, 0, "")},
         {stored(7, 1, 1, 100.125)},
         "100.12",
         {7}},
        {"a tie goes up to the even cent", {delivered(1, 0, "")}, {stored(7, 1, 1, 100.375)}, "100.38", {7}},
    };
    // A stored job, even a paid one, keeps the invoice's text from being used, so nothing is paid
    // twice. Names must match in full and in case, and a name beside others earns nothing without
    // a share of its own. The tie cases use eighths, which a double holds exactly, so they are
    // true ties.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const records::Payout payout = payout_of_a(test.invoices, test.jobs, test.percent).value();
        EXPECT_EQ(payout.amount, records::parse_number(test.amount));
        EXPECT_EQ(payout.unpaid_job_ids, test.ids);
        EXPECT_EQ(payout.fallback_jobs_to_create, test.from_text);
    }
}

TEST(Payout, DoesNotPayAPercentageInPlaceOfAnUnreadablePrice)
{
    // Treating the price as missing would pay 10% of 1000 without a word, so the calculation
    // throws instead.
    EXPECT_THROW(payout_of_a({delivered(1, 1000, "A (Crown x2 @1.2.3)")}, {}, 10), platform::Error);
    EXPECT_THROW(payout_of_a({delivered(1, 1000, "B (Model x1) + A (Crown x2 @1.2.3)")}, {}, 10),
                 platform::Error);

    // Another technician's faulty price does not hold up this one's pay.
    const auto payout = payout_of_a({delivered(1, 1000, "A (Crown x1) + B (Model x1 @1.2.3)")}, {}, 10);
    // The share of "A" has no price at all, which is different from an unreadable one, so it earns
    // 10% of 1000.
    EXPECT_EQ(payout.value().amount, 100);
}

TEST(Payout, IsNoneOnlyWhenWhatItPaysIsBeyondTheLargestNumber)
{
    const QList huge{delivered(1, 1.7e308, ""), delivered(2, 1.7e308, "")};
    const QList unpriced{stored(7, 1, 1, 0), stored(8, 2, 1, 0)};
    // The totals add up to 3.4e308, too much for a double, but a tenth of that fits, so the
    // percentage must be taken before the sum. The last bits may differ, hence the looser
    // comparison.
    EXPECT_DOUBLE_EQ(payout_of_a(huge, unpriced, 10).value().amount, 3.4e307);
    EXPECT_EQ(payout_of_a(huge, unpriced, 100), std::nullopt);
    EXPECT_EQ(payout_of_a({delivered(1, 0, "")}, {stored(7, 1, 1, 1e308), stored(8, 1, 1, 1e308)}, 10),
              std::nullopt);
    // Here the product of quantity and price overflows by itself, before anything is added.
    EXPECT_EQ(payout_of_a({delivered(1, 0, "")}, {stored(7, 1, 2, 1e308)}, 10), std::nullopt);

    // An infinite percentage leaves priced work as it is.
    EXPECT_EQ(payout_of_a({delivered(1, 340, "A")}, {}, HUGE_VAL), std::nullopt);
    // Zero times infinity is not a number, and that counts as none as well.
    EXPECT_EQ(payout_of_a({delivered(1, 0, "A")}, {}, HUGE_VAL), std::nullopt);
    EXPECT_EQ(payout_of_a({delivered(1, 340, "")}, {stored(7, 1, 2, 20)}, HUGE_VAL).value().amount, 40);
}

TEST(Percent, DigitsBeyondTheLargestNumberAreMoreThanAnyAndAreShownSo)
{
    // A double ends near 1.8e308, so 400 nines exceed it. Length alone does not decide: 400 zeros
    // before a 1 still make 1.
    const QString beyond(400, '9');
    const std::pair<QString, double> cases[] = {
        {"10", 10},
        {" 12.5 ", 12.5},
        {QString(400, '0') + '1', 1},
        {"", 0},
        {"abc", 0},
        {"1,5", 0},
        {"inf", 0},
        {"nan", 0},
        {"0." + QString(400, '0') + '1', 0},
        {beyond, HUGE_VAL},
        {" +" + beyond + ".5 ", HUGE_VAL},
        {"—", HUGE_VAL},
    };
    for (const auto& [text, percent] : cases)
        EXPECT_EQ(spending::read_percent(text), percent) << text.toStdString();

    // What is shown must read back as the same number, which is why the dash is accepted as input.
    for (const double percent : {0.0, 10.0, 12.5, 1e308, HUGE_VAL})
        EXPECT_EQ(spending::read_percent(spending::percent_text(percent)), percent) << percent;
    EXPECT_EQ(spending::percent_text(HUGE_VAL), "—");
}

} // namespace
