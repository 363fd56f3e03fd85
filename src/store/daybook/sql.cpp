#include "daybook/sql.h"

namespace daybook {

void Conditions::add(const QString& condition, const database::Values& parameters)
{
    sql += " AND (" + condition + ')';
    values += parameters;
}

void Conditions::add_period(const records::Period& period)
{
    // The plain comparison lets the index find the rows; date() keeps out a text that is no date.
    if (period.start.isValid()) {
        const QString first_day = records::format_stored_date(period.start);
        add("date >= ? AND date(date) >= ?", {first_day, first_day});
    }
    if (period.end.isValid()) {
        // "~" sorts after whatever may follow the day.
        const QString last_day = records::format_stored_date(period.end);
        add("date < ? AND date(date) <= ?", {QString(last_day + '~'), last_day});
    }
}

void Conditions::add_keywords(QString search_query)
{
    for (const QString& piece : search_query.replace(';', ',').split(',')) {
        if (const QString keyword = piece.trimmed(); !keyword.isEmpty()) {
            add("any_like(?, patient, invoice_num, clinic, doctor, doctor_email, technician, notes)",
                {QString('%' + keyword.toCaseFolded() + '%')});
        }
    }
}

QString infinite(const QString& column)
{
    return QString("(%1 IS 9e999 OR %1 IS -9e999)").arg(column);
}

QString no_number(const QString& column)
{
    // Text and bytes sort after every number; SQLite takes the literal for the largest finite double. The
    // test costs a good deal less than typeof() does.
    return QString("(NOT ifnull(%1, 0) BETWEEN -1.7976931348623157e308 AND 1.7976931348623157e308)")
        .arg(column);
}

QString unreadable_amount()
{
    const auto unreadable = [](const QString& column) {
        return QString("%1 IS NULL OR %2").arg(column, no_number(column));
    };
    // A list of each table's unreadable rows, made once: the children have no index on their invoice.
    return QString("(%1 OR %2 OR %3 OR id IN (SELECT invoice_id FROM invoice_items WHERE %4 OR %5)"
                   " OR id IN (SELECT invoice_id FROM technician_jobs WHERE %6))")
        .arg(unreadable("total"), unreadable("discount"), unreadable("expenses"), unreadable("price"),
             unreadable("total_item"), unreadable("price"));
}

records::TechnicianJob read_job(const Row& row)
{
    return {
        .id = row.integer(0),
        .invoice_id = row.integer(1),
        .tech_name = row.text(2),
        .process = row.text(3),
        .qty = row.is_null(4) ? 1 : static_cast<int>(row.integer(4)),
        .price = row.amount(5),
        .is_paid_to_tech = row.flag(6),
    };
}

} // namespace daybook
