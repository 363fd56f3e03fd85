#include "daybook/history.h"

#include "database/history_schema.h"
#include "daybook/parts.h"
#include "platform/console.h"
#include "platform/error.h"
#include "records/numbers.h"

#include <QHash>

namespace daybook {
namespace {

using database::Value;
using records::InvoiceId;
using records::PaymentFilter;

/// Gives equal texts one buffer. Clinics, doctors and days repeat over thousands of invoices.
class TextPool {
public:
    QString text(const Row& row, int column)
    {
        const QByteArrayView utf8 = row.utf8(column);
        if (utf8.isEmpty())
            return {};
        const auto known = texts_.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (known != texts_.cend())
            return *known;
        // Starting afresh keeps the texts that never repeat from filling the pool.
        if (texts_.size() == kCapacity)
            texts_.clear();
        return *texts_.insert(utf8.toByteArray(), QString::fromUtf8(utf8));
    }

private:
    static constexpr qsizetype kCapacity = 4096;

    QHash<QByteArray, QString> texts_;
};

/// Looks for one clinic and one doctor among the names that are not empty.
class SoleDoctor {
public:
    /// False once a second clinic or doctor is named.
    bool add(const QString& clinic, const QString& doctor)
    {
        several_ = several_ || !take(clinic_, clinic) || !take(doctor_, doctor);
        return !several_;
    }

    std::optional<QString> doctor() const { return several_ || !clinic_ ? std::nullopt : doctor_; }

private:
    static bool take(std::optional<QString>& found, const QString& name)
    {
        if (name.isEmpty() || name == found)
            return true;
        if (found)
            return false;
        found = name;
        return true;
    }

    std::optional<QString> clinic_;
    std::optional<QString> doctor_;
    bool several_ = false;
};

constexpr auto kInvoiceColumns =
    "id, invoice_num, date, clinic, address, doctor, doctor_email, patient, total, "
    "paid, is_sent, discount, expenses, technician, notes, currency, "
    "date_received, date_tryin, date_delivered, is_delivered, tech_data";

records::StoredInvoice read_invoice(const Row& row, TextPool& pool)
{
    return {
        .id = row.integer(0),
        .invoice_num = row.text(1),
        .date = row.text(2),
        .clinic = pool.text(row, 3),
        .address = pool.text(row, 4),
        .doctor = pool.text(row, 5),
        .doctor_email = pool.text(row, 6),
        .patient = row.text(7),
        .total = row.amount(8),
        .paid = row.flag(9),
        .is_sent = row.flag(10),
        .discount = records::without_residue(row.amount(11)),
        .expenses = row.amount(12),
        .technician = pool.text(row, 13),
        .notes = row.text(14),
        .currency = pool.text(row, 15),
        .stage_dates = {pool.text(row, 16), pool.text(row, 17), pool.text(row, 18)},
        .is_delivered = row.flag(19),
        .tech_data = pool.text(row, 20),
    };
}

records::WorkItem read_item(const Row& row)
{
    return {
        .name = row.text(0),
        .teeth = row.text(1),
        .teeth_dict = records::TeethDict::from_json(row.text(2)),
        .qty = static_cast<int>(row.integer(3)),
        .price = row.amount(4),
        .total = row.amount(5),
        .shade = row.text(6),
    };
}

/// The "+" keeps SQLite off these columns' indexes, which narrow far less than the date's does.
QString payment_condition(PaymentFilter filter)
{
    switch (filter) {
    case PaymentFilter::Paid:
        return "+paid = 1";
    case PaymentFilter::Unpaid:
        return "+paid = 0";
    case PaymentFilter::Discount:
        return "+discount >= 0.005";
    case PaymentFilter::Surcharge:
        return "+discount <= -0.005";
    case PaymentFilter::All:
        break;
    }
    return "1";
}

Conditions history_conditions(const records::Period& period, const QString& search_query,
                              PaymentFilter payment_status)
{
    Conditions conditions;
    conditions.add(payment_condition(payment_status));
    conditions.add_period(period);
    conditions.add_keywords(search_query);
    return conditions;
}

void set_flag(InvoiceId invoice_id, const QString& column, bool value)
{
    write_history([&](Connection& db) {
        db.run("UPDATE invoices SET " + column + " = ? WHERE id = ?", {value, invoice_id});
    });
}

qint64 assign_internal_number(Connection& db, InvoiceId invoice_id)
{
    if (const auto known =
            db.integer("SELECT internal_num FROM internal_numbers WHERE invoice_id = ?", {invoice_id}))
        return *known;
    const qint64 next = db.integer("SELECT MAX(internal_num) FROM internal_numbers").value_or(0) + 1;
    db.run("INSERT INTO internal_numbers (invoice_id, internal_num) VALUES (?, ?)", {invoice_id, next});
    return next;
}

/// A statement and the values of its parameters.
struct Query {
    QString sql;
    database::Values values;
};

/// The rows that `select` reads where the conditions hold and that follow `after`, newest first: one more
/// than the page, which tells whether more follow.
Query page_query(const QString& select, const Conditions& conditions, const std::optional<HistoryKey>& after,
                 qsizetype size)
{
    Query query{select + " WHERE " + conditions.sql, conditions.values};
    if (after) {
        // NULL dates come last and answer no comparison, so they are read on their own. The key is tested
        // first, as it costs the least.
        query.sql = select + " WHERE (date, id) < (?, ?) AND " + conditions.sql + " UNION ALL " + select
                    + " WHERE date IS NULL AND (? IS NOT NULL OR id < ?) AND " + conditions.sql;
        const database::Values key{after->date, after->id};
        query.values = key + conditions.values + key + conditions.values;
    }
    query.sql += " ORDER BY date DESC, id DESC LIMIT ?";
    query.values.append(size + 1);
    return query;
}

/// How many of the newest invoices are tried for a page before the cores share the search.
constexpr qsizetype kNewestTried = 5000;

/// The date, as stored, of the invoice `count` places below the newest that follows `after`; NULL, which no
/// date reaches, where fewer follow.
Value date_below_newest(Connection& db, const std::optional<HistoryKey>& after, qsizetype count)
{
    Conditions following;
    if (after)
        following.add("date <= ?", {after->date});
    const QString sql =
        "SELECT date FROM invoices WHERE " + following.sql + " ORDER BY date DESC LIMIT 1 OFFSET ?";
    return db
        .list(sql, following.values + database::Values{count}, [](const Row& row) { return row.value(0); })
        .value(0);
}

} // namespace

QList<records::StoredInvoice> list_invoices(Connection& db, const Conditions& conditions)
{
    TextPool pool;
    return db.list(QString("SELECT %1 FROM invoices WHERE %2 ORDER BY date DESC, id DESC")
                       .arg(kInvoiceColumns, conditions.sql),
                   conditions.values, [&pool](const Row& row) { return read_invoice(row, pool); });
}

HistoryPage get_history_page(const records::Period& period, const QString& search_query,
                             PaymentFilter payment_status, const std::optional<HistoryKey>& after,
                             qsizetype size)
{
    const Conditions conditions = history_conditions(period, search_query, payment_status);
    const QString select = QString("SELECT %1 FROM invoices").arg(kInvoiceColumns);
    const auto read_page = [&](Connection& db, const Conditions& in_page) {
        HistoryPage page;
        HistoryKey last;
        TextPool pool;
        const Query query = page_query(select, in_page, after, size);
        for (const Row& row : db.query(query.sql, query.values)) {
            if (page.invoices.size() == size) {
                page.next = last;
                break;
            }
            last = {row.value(2), page.invoices.emplace_back(read_invoice(row, pool)).id};
        }
        return page;
    };

    return read_history([&](Connection& db) {
        const QList<RowRange> parts = parts_to_share(db, period);
        if (parts.size() < 2)
            return read_page(db, conditions);
        // The date's index finds the newest invoices first, and a search that most of them meet soon fills
        // its page; the newest few thousand tell.
        Conditions newest = conditions;
        newest.add("date >= ?", {date_below_newest(db, after, kNewestTried)});
        if (HistoryPage page = read_page(db, newest); page.next)
            return page;
        // Where few do, the walk would test every invoice in turn: the cores share the testing instead, each
        // finding the page of its own part, and the page is the newest of theirs.
        const auto page_of_part = [&](Connection& part, const RowRange& range) {
            const Query query = page_query("SELECT rowid, date, id FROM invoices NOT INDEXED",
                                           within(conditions, range), after, size);
            return part.list(query.sql, query.values, [](const Row& row) { return row.value(0); });
        };
        const auto page_among = [&](Connection& part, const QList<database::Values>& rows_of_parts) {
            database::Values found;
            for (const database::Values& rows : rows_of_parts)
                found += rows;
            Conditions in_parts = conditions;
            in_parts.add("rowid IN (" + QList<QString>(found.size(), "?").join(", ") + ')', found);
            return read_page(part, in_parts);
        };
        if (auto page = read_parts(parts, page_of_part, page_among))
            return *std::move(page);
        return read_page(db, conditions);
    });
}

std::optional<QString> sole_doctor(const QList<records::StoredInvoice>& invoices)
{
    SoleDoctor sole;
    for (const records::StoredInvoice& invoice : invoices) {
        if (!sole.add(invoice.clinic, invoice.doctor))
            break;
    }
    return sole.doctor();
}

std::optional<QString> get_sole_doctor(const records::Period& period, const QString& search_query,
                                       PaymentFilter payment_status)
{
    const Conditions conditions = history_conditions(period, search_query, payment_status);
    // The names are compared as they read, which SQL cannot do for bytes that are no UTF-8; the search ends
    // at the second clinic or doctor. An index on the names would take them in order, and find the
    // selection's only after many others.
    const QString sql = "SELECT DISTINCT +clinic, +doctor FROM invoices WHERE " + conditions.sql;
    return read_history([&](Connection& db) {
        SoleDoctor sole;
        for (const Row& row : db.query(sql, conditions.values)) {
            if (!sole.add(row.text(0), row.text(1)))
                break;
        }
        return sole.doctor();
    });
}

void init_daybook()
{
    database::ensure_history_schema();
}

QList<records::StoredInvoice> get_filtered_history(const records::Period& period, const QString& search_query,
                                                   PaymentFilter payment_status)
{
    const Conditions conditions = history_conditions(period, search_query, payment_status);
    return read_history([&conditions](Connection& db) { return list_invoices(db, conditions); });
}

QList<records::WorkItem> get_invoice_items(InvoiceId invoice_id)
{
    return read_history([invoice_id](Connection& db) {
        return db.list("SELECT work_type, tooth_numbers, teeth_dict, quantity, price, total_item, shade "
                       "FROM invoice_items WHERE invoice_id = ? ORDER BY id",
                       {invoice_id}, read_item);
    });
}

QList<records::TechnicianJob> get_technician_jobs(InvoiceId invoice_id)
{
    return read_history([invoice_id](Connection& db) {
        return db.list(
            QString("SELECT %1 FROM technician_jobs WHERE invoice_id = ? ORDER BY id").arg(kJobColumns),
            {invoice_id}, read_job);
    });
}

bool has_unreadable_amount(InvoiceId invoice_id)
{
    return read_history([invoice_id](Connection& db) {
        return db.integer("SELECT 1 FROM invoices WHERE id = ? AND " + unreadable_amount(), {invoice_id})
            .has_value();
    });
}

std::optional<QString> find_unreadable_invoice(const records::Period& period, const QString& search_query,
                                               PaymentFilter payment_status)
{
    Conditions conditions = history_conditions(period, search_query, payment_status);
    conditions.add(unreadable_amount());
    const QString sql =
        "SELECT invoice_num FROM invoices WHERE " + conditions.sql + " ORDER BY date DESC, id DESC LIMIT 1";
    const auto read = [](const Row& row) { return std::optional(row.text(0)); };
    return read_history([&](Connection& db) { return db.list(sql, conditions.values, read).value(0); });
}

void update_paid_status(InvoiceId invoice_id, bool new_status)
{
    set_flag(invoice_id, "paid", new_status);
}

void update_delivery_status(InvoiceId invoice_id, bool new_status)
{
    set_flag(invoice_id, "is_delivered", new_status);
}

bool mark_as_sent(InvoiceId invoice_id)
{
    try {
        set_flag(invoice_id, "is_sent", true);
        return true;
    } catch (const std::exception& error) {
        platform::print_line("Error marking as sent: " + platform::error_text(error));
        return false;
    }
}

void delete_invoice_record(InvoiceId invoice_id)
{
    write_history([invoice_id](Connection& db) {
        db.run("DELETE FROM invoices WHERE id = ?", {invoice_id});
        db.run("DELETE FROM internal_numbers WHERE invoice_id = ?", {invoice_id});
    });
}

QString get_internal_invoice_number(InvoiceId invoice_id)
{
    try {
        const qint64 number =
            write_history([invoice_id](Connection& db) { return assign_internal_number(db, invoice_id); });
        return QString::number(number).rightJustified(3, '0');
    } catch (const std::exception& error) {
        platform::print_line("Помилка генерації внутрішнього номера: " + platform::error_text(error));
        return "???";
    }
}

} // namespace daybook
