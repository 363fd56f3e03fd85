/*
 * Writes invoices to the history database as one `invoices` row with child rows in `invoice_items`
 * and `technician_jobs`. Saving and updating each do their writing in one `get_safe_db_connection`
 * callback and end in `write_invoice`, which fills an invoice row that must already exist and then
 * adds its children. An update reads the payout marks first, deletes the old children next and
 * writes the new ones last. The job rows are where those marks are stored, so reading them after
 * the deletion would lose them.
 */
#include "database/invoices.h"

#include "config/config.h"
#include "database/connection.h"
#include "database/history_schema.h"
#include "platform/console.h"
#include "platform/error.h"

#include <QMap>

namespace database {
namespace {

using records::InvoiceDraft;
using records::InvoiceId;

// What an edit must carry over from an old job row, since the draft's rows are inserted as new
// ones.
struct PayoutMark {
    bool is_paid_to_tech = false;
    Value outlay_id;
};

/// By technician and process, each list in the order of the jobs.
using PayoutMarks = QMap<std::pair<QString, QString>, QList<PayoutMark>>;

// An empty name is replaced by `kNotNamed`. Otherwise outer spaces go and inner runs shrink to
// one, so "  Ann   Lee " is stored as "Ann Lee".
QString clean_person(const QString& name)
{
    return name.isEmpty() ? QString(records::kNotNamed) : name.simplified();
}

// Leaves out the number, the date and the `paid`, `is_sent` and `is_delivered` flags, which is how
// they outlive an edit. An UPDATE whose id matches no row changes nothing, so the row has to be
// there before.
void write_invoice_fields(Connection& db, InvoiceId id, const InvoiceDraft& draft)
{
    db.run("UPDATE invoices SET clinic = ?, address = ?, doctor = ?, doctor_email = ?, patient = ?, "
           "total = ?, discount = ?, currency = ?, expenses = ?, technician = ?, notes = ?, "
           "date_received = ?, date_tryin = ?, date_delivered = ?, tech_data = ? WHERE id = ?",
           {draft.clinic_info.name, draft.clinic_info.address, clean_person(draft.doctor), draft.doctor_email,
            clean_person(draft.patient), draft.total, records::discount_of(draft), draft.currency,
            draft.expenses, draft.technician, draft.notes, draft.stage_dates.received,
            draft.stage_dates.tryin, draft.stage_dates.delivered,
            records::distribution_to_json(draft.tech_data), id});
}

void insert_items(Connection& db, InvoiceId id, const QList<records::WorkItem>& items)
{
    Query insert =
        db.query("INSERT INTO invoice_items (invoice_id, work_type, tooth_numbers, quantity, price, "
                 "total_item, shade, teeth_dict) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const records::WorkItem& item : items) {
        insert.run({id, item.name, item.teeth, item.qty, item.price, item.total, item.shade,
                    item.teeth_dict.to_json()});
    }
}

// Takes `marks` by value because handing a mark on removes it from its list. With two paid jobs
// stored for one technician and process and three such rows in the draft, the first two stay paid
// and the third starts unpaid.
void insert_jobs(Connection& db, InvoiceId id, const records::Distribution& rows, PayoutMarks marks)
{
    Query insert = db.query("INSERT INTO technician_jobs (invoice_id, tech_name, process, qty, price, "
                            "is_paid_to_tech, outlay_id) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const records::DistributionRow& row : rows) {
        // A mark is handed on only once: a further row of the same kind has not been paid for.
        QList<PayoutMark>& unused = marks[{row.tech, row.proc}];
        // A pair that had no job gets an empty list from `marks[...]`, and so the default, unpaid
        // mark.
        const PayoutMark mark = unused.isEmpty() ? PayoutMark() : unused.takeFirst();
        insert.run({id, row.tech, row.proc, row.quantity(), row.price, mark.is_paid_to_tech, mark.outlay_id});
    }
}

void write_invoice(Connection& db, InvoiceId id, const InvoiceDraft& draft, const PayoutMarks& marks = {})
{
    write_invoice_fields(db, id, draft);
    insert_items(db, id, draft.items);
    insert_jobs(db, id, draft.tech_data, marks);
}

// Unpaid jobs are listed too, so that marks keep their positions: for a paid job followed by an
// unpaid one of the same kind, the second new row gets the unpaid mark. This relies on `ORDER BY
// id`.
PayoutMarks read_payout_marks(Connection& db, InvoiceId id)
{
    PayoutMarks marks;
    for (const Row& row : db.query("SELECT tech_name, process, is_paid_to_tech, outlay_id "
                                   "FROM technician_jobs WHERE invoice_id = ? ORDER BY id",
                                   {id})) {
        marks[{row.text(0), row.text(1)}].append({row.flag(2), row.value(3)});
    }
    return marks;
}

void delete_replaced_rows(Connection& db, InvoiceId id, const InvoiceDraft& draft)
{
    db.run("DELETE FROM invoice_items WHERE invoice_id = ?", {id});
    // With no rows in `tech_data`, `insert_jobs` adds nothing afterwards, so a job that is kept
    // here is not doubled.
    if (draft.tech_data.isEmpty()) {
        // The paid job of a technician who stands only in the text is the one record of the payout; without
        // it they are owed again.
        Values named{draft.technician.trimmed()};
        for (const auto& share : records::parse_technician_text(draft.technician, records::BareName::Skip))
            named.append(share.tech);
        // `IS 1` is false for a NULL flag, where `= 1` would give NULL and could keep the row from
        // being deleted. The list has one placeholder for each name and is never empty, as `named`
        // starts with the whole trimmed text; two parsed shares make three placeholders, bound
        // after the id.
        db.run("DELETE FROM technician_jobs WHERE invoice_id = ? AND NOT (is_paid_to_tech IS 1 AND tech_name "
               "IN ("
                   + QStringList(named.size(), "?").join(", ") + "))",
               Values{id} + named);
    } else {
        // All jobs can go, as their marks were read before and return through `insert_jobs`. The
        // mark of a pair that the draft no longer has is dropped.
        db.run("DELETE FROM technician_jobs WHERE invoice_id = ?", {id});
    }
}

} // namespace

records::InvoiceIdentity save_to_history(const InvoiceDraft& draft)
{
    try {
        ensure_history_schema();
        return get_safe_db_connection(config::paths().DB_HISTORY_PATH, [&draft](Connection& db) {
            // The clock is read once, so that number and date agree: 5 March 2024, 14:07:09 gives
            // "240305140709" and "2024-03-05 14:07".
            const QDateTime now = config::now();
            const QString number = now.toString(u"yyMMddHHmmss");
            const QString date = now.toString(u"yyyy-MM-dd HH:mm");
            // The nearly bare row comes first because the items and jobs need its id;
            // `write_invoice` fills in the rest.
            const InvoiceId id = db.insert("INSERT INTO invoices (invoice_num, date, paid, is_sent, "
                                           "is_delivered) VALUES (?, ?, 0, 0, 0)",
                                           {number, date});
            write_invoice(db, id, draft);
            return records::InvoiceIdentity{id, number, date};
        });
    } catch (const std::exception& error) {
        platform::print_line("CRITICAL ERROR in save_to_history: " + platform::error_text(error));
        throw;
    }
}

// Does not bring the schema up to date as `save_to_history` does, so the tables must have their
// current columns by now. Exceptions reach the caller unprinted.
void update_invoice_in_db(InvoiceId db_id, const InvoiceDraft& draft)
{
    get_safe_db_connection(config::paths().DB_HISTORY_PATH, [&](Connection& db) {
        const PayoutMarks marks = read_payout_marks(db, db_id);
        delete_replaced_rows(db, db_id, draft);
        write_invoice(db, db_id, draft, marks);
    });
}

} // namespace database
