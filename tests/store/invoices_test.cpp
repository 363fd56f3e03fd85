/*
 * Checks what saving and updating an invoice leave in the history database. Each test builds its
 * own lab, passes drafts through the database functions, then reads the raw rows back with SQL, so
 * the stored text itself is compared and not what the program would load from it. A row arrives as
 * one string, its columns joined by "|" and a missing value spelled NULL. Row ids start at 1 in a
 * new lab, which the expected rows rely on.
 */
#include "database/invoices.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/sql.h"

namespace {

using database::update_invoice_in_db;
using support::distributed;
using support::history_sql;
using support::sample_draft;
using testing::ElementsAre;

QStringList whole_history()
{
    // The tables are joined in a fixed order, so comparing two results covers the invoices, their
    // items and their jobs at once.
    return history_sql("SELECT * FROM invoices") + history_sql("SELECT * FROM invoice_items")
           + history_sql("SELECT * FROM technician_jobs");
}

QStringList payout_marks()
{
    return history_sql(
        "SELECT tech_name, process, is_paid_to_tech, outlay_id FROM technician_jobs ORDER BY id");
}

TEST(NewInvoice, IsStoredWithItsItemsAndJobs)
{
    const support::Lab lab;
    // The quantity is text here. The job list keeps it as "02", while the technician_jobs row
    // holds the number 2.
    auto draft = distributed(sample_draft(), {{"Іра", "Milling", "02", 150}});
    // Runs of blanks shrink to one and the ends are trimmed, giving "Dr. Adams". The empty patient
    // below is stored as "N/A".
    draft.doctor = "  Dr. \t Adams ";
    draft.patient = "";
    draft.total = 300;
    draft.expenses = 12.5;
    draft.notes = "rush";
    draft.currency = "€";
    draft.stage_dates = {.received = "01.03.2026", .delivered = "04.03.2026"};

    const auto saved = database::save_to_history(draft);

    EXPECT_EQ(std::tuple(saved.id, saved.invoice_num, saved.date),
              std::tuple(1, "260305143000", "2026-03-05 14:30"));
    EXPECT_THAT(
        whole_history(),
        ElementsAre("1|260305143000|2026-03-05 14:30|Smile Clinic|1 Main St|Dr. Adams|adams@clinic.test|"
                    "N/A|300.0|0|0|40.0|12.5|Іра (Milling x02 @150.0)|€|rush|01.03.2026||04.03.2026|0|"
                    R"([{"tech": "\u0406\u0440\u0430", "proc": "Milling", "qty": "02", "price": 150.0}])",
                    R"(1|1|Crown|8-9|150.0|2|300.0|{"body": "A2"}|{"8": "C", "9": "C"})",
                    "2|1|Repair||40.0|1|40.0||{}", "1|1|Іра|Milling|2|150.0|0|NULL"));
}

TEST(NewInvoice, HasItsDiscountInWholeCents)
{
    const support::Lab lab;
    auto draft = sample_draft();
    draft.items = {{.name = "Post", .qty = 3, .price = 33.3, .total = 3 * 33.3}};
    // The discount is the sum of the items less the total: 99.9 - 89.9 gives 10.0, and a total of
    // 110.0 gives -10.1. Binary fractions cannot hold 33.3 exactly, so without rounding quote()
    // could show stray digits.
    for (const double total : {99.9, 89.9, 110.0}) {
        draft.total = total;
        database::save_to_history(draft);
    }
    EXPECT_THAT(history_sql("SELECT quote(discount) FROM invoices ORDER BY id"),
                ElementsAre("0.0", "10.0", "-10.1"));
}

TEST(Invoice, ThatFailsHalfwayLeavesTheHistoryAsItWas)
{
    const support::Lab lab;
    const records::InvoiceId id = support::seed_invoice().id;
    const QStringList before = whole_history();
    // The trigger refuses job rows only, so a save fails after other parts of the invoice may have
    // been written.
    history_sql(
        "CREATE TRIGGER refuse BEFORE INSERT ON technician_jobs BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto draft = distributed(sample_draft(), {{"Anna", "Milling", "1"}});

    testing::internal::CaptureStdout();
    EXPECT_ANY_THROW(database::save_to_history(draft));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRITICAL ERROR in save_to_history: no\n");
    EXPECT_ANY_THROW(update_invoice_in_db(id, draft));
    // This draft distributes no jobs, so the trigger stays out of it. The update fails because no
    // invoice has that id.
    EXPECT_ANY_THROW(update_invoice_in_db(id + 1, sample_draft()));
    EXPECT_EQ(whole_history(), before);
}

TEST(EditedInvoice, KeepsItsNumberDateAndFlagsAndLeavesOthersAlone)
{
    support::Lab lab;
    const records::InvoiceId id =
        support::seed_invoice(sample_draft(), {"2026-01-02 09:00", true, true, true}).id;
    // Both invoices get the same number, so only the id tells them apart.
    support::seed_invoice();
    // With the clock moved on, an update that stamped the date anew would show.
    lab.set_now(QDate(2027, 1, 1).startOfDay());
    auto draft = sample_draft();
    draft.patient = "Jane  Roe";
    // Only the Repair item of 40 remains, so a total of 50 makes the discount 40 - 50 = -10.0.
    draft.items.removeFirst();
    draft.total = 50;

    update_invoice_in_db(id, draft);

    EXPECT_THAT(
        history_sql("SELECT invoice_num, date, paid, is_sent, is_delivered, patient, discount FROM invoices"),
        ElementsAre("260305143000|2026-01-02 09:00|1|1|1|Jane Roe|-10.0",
                    "260305143000|2026-03-05 14:30|0|0|0|John Doe|0.0"));
    EXPECT_THAT(history_sql("SELECT invoice_id, work_type FROM invoice_items ORDER BY invoice_id, id"),
                ElementsAre("1|Repair", "2|Crown", "2|Repair"));
}

TEST(EditedInvoice, HandsEachPayoutMarkToOneJobOfTheSameKind)
{
    const support::Lab lab;
    const records::DistributionRow milling{"Anna", "Milling", "1", 20};
    const auto id =
        support::seed_invoice(distributed(sample_draft(), {milling, milling, {"Ivan", "Casting", "1"}})).id;
    // The outlays become 11, 12 and 13, which shows in the result which old job a mark came from.
    history_sql("UPDATE technician_jobs SET is_paid_to_tech = 1, outlay_id = 10 + id");

    // Three Milling jobs meet two old marks: the first two take 11 and 12, the third starts
    // unpaid. Mark 13 belonged to Casting, which is gone, so Glazing does not inherit it.
    update_invoice_in_db(id,
                         distributed(sample_draft(), {{"Ivan", "Glazing", "1"}, milling, milling, milling}));

    EXPECT_THAT(payout_marks(), ElementsAre("Ivan|Glazing|0|NULL", "Anna|Milling|1|11", "Anna|Milling|1|12",
                                            "Anna|Milling|0|NULL"));
}

TEST(EditedInvoice, KeepsThePaidJobOfItsSoleTechnician)
{
    const support::Lab lab;
    const records::InvoiceId id = support::seed_invoice().id;
    history_sql(
        "INSERT INTO technician_jobs (invoice_id, tech_name, process, is_paid_to_tech, outlay_id) "
        "VALUES (1, 'Anna', 'Whole', 1, 5), (1, 'Anna', 'Unpaid', 0, NULL), (1, 'Ivan', 'Other', 1, 6)");
    auto draft = sample_draft();

    // A draft without a distribution names just its technician. Of the old jobs, the one that is
    // both paid and Anna's survives.
    update_invoice_in_db(id, draft);
    EXPECT_THAT(payout_marks(), ElementsAre("Anna|Whole|1|5"));

    // With another technician, Anna's paid job no longer matches and goes as well.
    draft.technician = "Ivan";
    update_invoice_in_db(id, draft);
    EXPECT_THAT(payout_marks(), ElementsAre());
}

} // namespace
