/*
 * Seeds the invoices and outlays that the history tests count on, and wraps the page so that they
 * can read and break it. The constructor moves the laboratory's clock to the date of each invoice
 * and sets it back at the end, so what the tests open afterwards is the current month. The sums
 * expected elsewhere follow from these drafts, whose items come to 340 each.
 */
#include "history.h"

#include "daybook/outlays.h"
#include "ledger/ledger.h"
#include "support/sql.h"

#include <QSignalSpy>

namespace {

records::InvoiceDraft draft_for(const QString& patient, double total,
                                const records::StageDates& stage_dates = {})
{
    records::InvoiceDraft draft = support::sample_draft();
    draft.patient = patient;
    draft.total = total;
    draft.stage_dates = stage_dates;
    return draft;
}

} // namespace

History::History(const std::function<void(config::Environment&)>& adjust)
    : ProgramJourney(adjust)
{
    const QDateTime now = config::now();
    support::seed_profile();

    add("2026-02-28 23:59", draft_for("Old Timer", 340));
    add("2026-03-01 00:00", draft_for("Paul Gone", 340), {.paid = true, .is_delivered = true});

    // The tiny excess over 340 must not count as a surcharge; the row shows "340.00" and no extra.
    records::InvoiceDraft due = draft_for("Rita Due", 340.000000001, {.delivered = "05.03.2026"});
    due.technician = records::kNotNamed;
    add("2026-03-02 09:00", due, {.paid = true});

    records::InvoiceDraft tried = draft_for("Mary Smith", 1347, {"01.03.2026", "04.03.2026", "09.03.2026"});
    // The total of 1347 is 1007 above the items, a surcharge. The 40 is shown on its own and is no
    // part of it.
    tried.expenses = 40;
    add("2026-03-03 09:00", tried, {.is_sent = true});

    records::InvoiceDraft cyrillic =
        draft_for("Іван Мельник-Добровольський", 327.5, {.received = "04.03.2026"});
    // The page shows the underscores as spaces.
    cyrillic.clinic_info.name = "Клініка_Усмішка_на_Городоцькій";
    cyrillic.doctor = "Олена Коваленко";
    cyrillic.doctor_email = "nan";
    add("2026-03-04 09:00", cyrillic, {.paid = true});

    records::InvoiceDraft shared = draft_for("John Doe", 340);
    shared.notes = "Call <b>first</b>";
    add("2026-03-05 09:00",
        support::distributed(shared, {{"Anna", "Milling", "2", 20}, {"Ivan", "Casting", "1", 12.5}}));

    daybook::add_outlay({2026, 2, 10}, "Rent", 50);
    daybook::add_outlay({2026, 3, 2}, "Zirconia", 100.25);
    lab.set_now(now);
}

void History::add(const QString& date, const records::InvoiceDraft& draft, const support::InvoiceState& state)
{
    // The draft carries no date of its own, so the clock has to be set before the invoice is
    // seeded.
    lab.set_now(QDateTime::fromString(date, "yyyy-MM-dd HH:mm"));
    support::seed_invoice(draft, state);
}

void History::open_history()
{
    open(ledger::get_ledger);
}

QStringList History::patients()
{
    constexpr int kPatientCell = 4;
    QStringList found;
    // "John Doe" becomes "John".
    for (int row = 0; row < driver.count("history_table/row"); ++row)
        found << driver.texts(QString("history_table/row[%1]").arg(row)).at(kPatientCell).section(' ', 0, 0);
    return found;
}

QStringList History::cards()
{
    QStringList found;
    for (const QString card : {"paid", "debt", "discount", "surcharge", "total", "outlays"})
        found << driver.text(card + "_card/amount");
    return found;
}

void History::search(const QString& text)
{
    // Watches before typing, so the table's hiding during the reload is not missed. Settling alone
    // could end before the search has begun.
    const QSignalSpy reloads(&driver.find("history_table"), &QQuickItem::visibleChanged);
    driver.fill("search_field", text);
    driver.wait_until("the search", [&reloads] { return !reloads.isEmpty(); });
    driver.settle();
}

void History::break_history(const QString& table)
{
    // The rows survive under the other name, so `repair_history` brings them all back.
    support::history_sql(QString("ALTER TABLE %1 RENAME TO lost_%1").arg(table));
}

void History::repair_history(const QString& table)
{
    support::history_sql(QString("ALTER TABLE lost_%1 RENAME TO %1").arg(table));
}

void History::expect_snack(const QString& text, const char* color)
{
    EXPECT_EQ(driver.snack(), text);
    EXPECT_EQ(driver.snack_color(), driver.palette(color));
    // Clears the message, so that a later check cannot pass on this one.
    page.show_snack({});
}
