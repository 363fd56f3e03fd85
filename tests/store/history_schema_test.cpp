/*
 * Checks how init_daybook creates the history database and upgrades files with an older layout.
 * Most tests build an old file with make_old_history, change it further with plain SQL, run
 * init_daybook and then read the tables back. Several run it twice, since a second run must find
 * nothing left to do. Deleting invoice 1 afterwards shows whether the child tables now follow
 * their invoice, and a search for names ending in old shows that no table of a rebuild stays
 * behind.
 */
#include "config/config.h"
#include "database/connection.h"
#include "daybook/history.h"
#include "platform/files.h"
#include "support/lab.h"
#include "support/sql.h"

#include <SQLiteCpp/Database.h>

namespace {

using support::history_sql;
using testing::ElementsAre;

// The old layout: the items already cascade when their invoice is deleted, the jobs do not. Job 9
// names invoice 77, which does not exist, so an upgrade has to carry an orphan along. The gaps in
// the job ids, 4 and 9, would expose any renumbering, and remark is a column that the new layout
// does not have.
void make_old_history()
{
    history_sql("CREATE TABLE invoices (id INTEGER PRIMARY KEY AUTOINCREMENT, invoice_num TEXT, date TEXT, "
                "clinic TEXT, doctor TEXT, patient TEXT, total REAL)");
    history_sql("CREATE TABLE invoice_items (id INTEGER PRIMARY KEY AUTOINCREMENT, invoice_id INTEGER, "
                "work_type TEXT, tooth_numbers TEXT, quantity INTEGER, price REAL, total_item REAL, "
                "FOREIGN KEY (invoice_id) REFERENCES invoices (id) ON DELETE CASCADE)");
    history_sql("CREATE TABLE technician_jobs (id INTEGER PRIMARY KEY AUTOINCREMENT, invoice_id INTEGER, "
                "tech_name TEXT, qty INTEGER, remark TEXT, FOREIGN KEY(invoice_id) REFERENCES invoices(id))");
    history_sql("INSERT INTO invoices VALUES (1, '1', '2020-01-02 10:00', 'Clinic', 'Doc', 'Pat', 30)");
    history_sql("INSERT INTO invoice_items VALUES (1, 1, 'Crown', '8', 3, 10, 30)");
    history_sql("INSERT INTO technician_jobs VALUES (4, 1, 'Anna', 2, 'rush'), (9, 77, 'Orphan', 1, NULL)");
}

TEST(HistorySchema, IsCreatedInItsFixedLayoutAndThenLeftAlone)
{
    const support::Lab lab;
    daybook::init_daybook();
    // Joined into one string, the names are checked for their order as well.
    EXPECT_EQ(
        history_sql("SELECT name FROM pragma_table_info('invoices')").join(' '),
        "id invoice_num date clinic address doctor doctor_email patient total paid is_sent discount "
        "expenses technician currency notes date_received date_tryin date_delivered is_delivered tech_data");
    EXPECT_EQ(history_sql("SELECT name FROM sqlite_master WHERE type = 'index'").size(), 10);

    // SQLite raises this number with every change to the schema, so an equal value proves that the
    // second run changed none.
    const QStringList version = history_sql("PRAGMA schema_version");
    daybook::init_daybook();
    EXPECT_EQ(history_sql("PRAGMA schema_version"), version);
}

TEST(HistorySchema, OfAnOldFileIsUpgradedWithEveryRowKept)
{
    const support::Lab lab;
    make_old_history();

    testing::internal::CaptureStdout();
    daybook::init_daybook();
    daybook::init_daybook();
    // The message appears once for two runs: the second finds the cascade in place.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " -> Migrating technician_jobs to support ON DELETE CASCADE...\n");

    // The jobs table is built anew, so missing columns appear in the middle with their defaults,
    // and the unknown remark is kept at the end.
    EXPECT_THAT(history_sql("SELECT * FROM technician_jobs"),
                ElementsAre("4|1|Anna|NULL|2|0.0|0|NULL|rush", "9|77|Orphan|NULL|1|0.0|0|NULL|NULL"));
    EXPECT_THAT(history_sql("SELECT * FROM invoice_items"), ElementsAre("1|1|Crown|8|3|10.0|30.0||{}"));
    EXPECT_THAT(history_sql("SELECT name FROM sqlite_master WHERE name LIKE '%old'"), ElementsAre());
    // The old invoices table had neither technician nor currency, so N/A and $ are the defaults it
    // was given.
    const records::StoredInvoice invoice = daybook::get_filtered_history().value(0);
    EXPECT_EQ(invoice.technician + invoice.currency + invoice.patient, "N/A$Pat");

    // Job 4 goes with its invoice, which the old foreign key would not have done; the orphan is
    // not touched.
    daybook::delete_invoice_record(1);
    EXPECT_THAT(history_sql("SELECT id FROM technician_jobs"), ElementsAre("9"));
}

TEST(HistorySchema, TakesBackTheRowsThatAnInterruptedRebuildLeftBehind)
{
    const support::Lab lab;
    make_old_history();
    // An earlier version stopped after the renaming; since then one job was stored anew, and one copied.
    history_sql("ALTER TABLE technician_jobs RENAME TO technician_jobs_old");
    history_sql("CREATE TABLE technician_jobs (id INTEGER PRIMARY KEY AUTOINCREMENT, invoice_id INTEGER, "
                "tech_name TEXT, qty INTEGER, FOREIGN KEY(invoice_id) REFERENCES invoices(id))");
    // Against the old table, 4 is the same job already copied but without its remark, 9 is another
    // job under the orphan's id, and 10 is new.
    history_sql(
        "INSERT INTO technician_jobs VALUES (4, 1, 'Anna', 2), (9, 1, 'Ivan', 3), (10, 1, 'Olha', 1)");

    daybook::init_daybook();
    daybook::init_daybook();
    // Job 4 is not doubled but gets its remark back. Id 9 stays with Ivan, who holds it in the
    // current table, so the orphan moves to 11, the next free id after 10.
    EXPECT_THAT(history_sql("SELECT id, invoice_id, tech_name, qty, remark FROM technician_jobs ORDER BY id"),
                ElementsAre("4|1|Anna|2|rush", "9|1|Ivan|3|NULL", "10|1|Olha|1|NULL", "11|77|Orphan|1|NULL"));
    EXPECT_THAT(history_sql("SELECT name FROM sqlite_master WHERE name LIKE '%old'"), ElementsAre());

    daybook::delete_invoice_record(1);
    EXPECT_THAT(history_sql("SELECT id FROM technician_jobs"), ElementsAre("11"));
}

TEST(HistorySchema, TakesBackAStrandedRowWhoseIdIsNullOrStandsBesideOne)
{
    const support::Lab lab;
    make_old_history();
    history_sql("DROP TABLE technician_jobs");
    // An id that is not the table's key can be NULL, in the old table and in the new one alike.
    for (const QString table : {"technician_jobs_old", "technician_jobs"})
        history_sql("CREATE TABLE " + table + " (id INTEGER, invoice_id INTEGER, tech_name TEXT)");
    // In SQL a comparison with NULL is never true, and even 4 NOT IN (NULL) gives NULL. A search
    // for missing rows by id alone could therefore lose both of these.
    history_sql("INSERT INTO technician_jobs_old VALUES (4, 1, 'Anna'), (NULL, 1, 'Old')");
    history_sql("INSERT INTO technician_jobs VALUES (NULL, 1, 'New')");

    daybook::init_daybook();
    // The new table has a real key: New gets 1, Anna keeps her free 4, and Old gets the next id,
    // 5.
    EXPECT_THAT(history_sql("SELECT id, tech_name FROM technician_jobs ORDER BY id"),
                ElementsAre("1|New", "4|Anna", "5|Old"));
    EXPECT_THAT(history_sql("SELECT name FROM sqlite_master WHERE name LIKE '%old'"), ElementsAre());
}

TEST(HistorySchema, FindsAChildTableWhateverTheCaseOfItsName)
{
    const support::Lab lab;
    make_old_history();
    for (const QString table : {"invoice_items", "technician_jobs"})
        history_sql("DROP TABLE " + table);
    // SQLite treats these names as equal to the lower-case ones, but a plain comparison of the
    // text in sqlite_master does not.
    for (const QString table : {"Invoice_Items", "TECHNICIAN_JOBS"}) {
        history_sql("CREATE TABLE " + table
                    + " (id INTEGER PRIMARY KEY, invoice_id INTEGER REFERENCES invoices(id))");
        history_sql("INSERT INTO " + table + " VALUES (1, 1), (2, 77)");
    }

    daybook::init_daybook();
    daybook::delete_invoice_record(1);
    EXPECT_THAT(history_sql("SELECT id FROM invoice_items"), ElementsAre("2"));
    EXPECT_THAT(history_sql("SELECT id FROM technician_jobs"), ElementsAre("2"));
}

TEST(HistorySchema, TakesAColumnTypeOfAnOldFileIntoSqlOnlyAsAPlainName)
{
    const support::Lab lab;
    make_old_history();
    // SQLite accepts a quoted string as a column's type and stores its text, so a rebuild that
    // pasted the type into its own statement would run what it holds.
    constexpr auto hostile = "'TEXT); DROP TABLE invoices; --'";
    history_sql(QString("ALTER TABLE technician_jobs ADD COLUMN h %1").arg(hostile));
    // The leftover table makes the upgrade rebuild invoice_items with these columns. Only e and f
    // have types made of plain ASCII words, with at most numbers in parentheses.
    history_sql(QString("CREATE TABLE invoice_items_old (id INTEGER PRIMARY KEY, invoice_id INTEGER, a %1, "
                        "b 'TEXT PRIMARY KEY', c 'INT AS (1)', d 'TEXT DEFAULT(5)', e UNSIGNED  BIG INT, "
                        "f VARCHAR( 20 , -3.5 ), g 'ТЕКСТ', k 'REAL) --')")
                    .arg(hostile));
    history_sql("INSERT INTO invoice_items_old VALUES (5, 1, 'a1', 'b1', 'c1', NULL, 7, 'f1', x'00ff', '1')");

    daybook::init_daybook();
    daybook::init_daybook();
    // The pattern matches one-letter names, which leaves out the regular columns. A type that is
    // no plain name is dropped, but its column stays.
    EXPECT_THAT(
        history_sql(
            "SELECT name || ':' || type FROM pragma_table_info('invoice_items') WHERE name GLOB '[a-k]'"),
        ElementsAre("a:", "b:", "c:", "d:", "e:UNSIGNED  BIG INT", "f:VARCHAR( 20 , -3.5 )", "g:", "k:"));
    // The values survive the loss of their types: the blob keeps its zero byte, and k stays the
    // real number that its old type had made of the text 1. Crown comes from before these columns
    // and has NULL in them; hex turns that into an empty text.
    EXPECT_THAT(
        history_sql("SELECT id, work_type, a, b, c, d, e, f, hex(g), typeof(k) FROM invoice_items"),
        ElementsAre("1|Crown|NULL|NULL|NULL|NULL|NULL|NULL||null", "5|NULL|a1|b1|c1|NULL|7|f1|00FF|real"));
    EXPECT_THAT(history_sql("SELECT id, h FROM technician_jobs"), ElementsAre("4|NULL", "9|NULL"));
    EXPECT_THAT(history_sql("SELECT type FROM pragma_table_info('technician_jobs') WHERE name = 'h'"),
                ElementsAre(""));
    EXPECT_EQ(daybook::get_filtered_history().value(0).patient, "Pat");
    EXPECT_THAT(history_sql("SELECT name FROM sqlite_master WHERE name LIKE '%old'"), ElementsAre());
}

TEST(HistorySchema, StaysAsItWasWhenTheUpgradeFails)
{
    // Each case lets the upgrade begin on an old file and then makes a step of it impossible.
    // Tables and indexes share one set of names, so the first blocks the creation of an index.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a table in an index's place",
         [] { history_sql("CREATE TABLE idx_invoice_delivered (in_the_way)"); }},
        // No text can hold the name, so no statement could copy its column.
        {"a column name that is no UTF-8",
         [] {
             // The raw byte goes through the native handle, because a QString cannot carry it. The
             // connection closes with the lambda, before the file is read for comparison.
             database::Connection db(config::paths().DB_HISTORY_PATH);
             db.native().exec("ALTER TABLE technician_jobs ADD COLUMN \"b\xff\" TEXT DEFAULT 'kept'");
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // A new Lab for each case, so that the second does not start from the first one's file.
        const support::Lab lab;
        make_old_history();
        spoil();
        const QStringList before = history_sql("SELECT sql FROM sqlite_master");
        const QByteArray bytes = platform::read_file(config::paths().DB_HISTORY_PATH);

        EXPECT_ANY_THROW(daybook::init_daybook());
        // Compares the whole file, yet a failure does not print it. Changes waiting in a
        // write-ahead log would not show here, but the queries below would see them.
        EXPECT_TRUE(platform::read_file(config::paths().DB_HISTORY_PATH) == bytes);
        EXPECT_EQ(history_sql("SELECT sql FROM sqlite_master"), before);
        EXPECT_EQ(history_sql("SELECT id, tech_name FROM technician_jobs"),
                  QStringList({"4|Anna", "9|Orphan"}));
    }
}

} // namespace
