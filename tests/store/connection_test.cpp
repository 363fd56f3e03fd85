#include "database/schema.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/held_open.h"
#include "support/lab.h"
#include "support/other_program.h"
#include "support/sql.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <csignal>

#include <thread>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using database::Connection;
using support::directory_sql;
using testing::ElementsAre;

template <typename Work>
auto in_block(Work&& work)
{
    return database::get_safe_db_connection(config::paths().DB_PATH, work);
}

TEST(Block, StoresAllOfItsWorkOrNothing)
{
    const support::Lab lab;
    const qint64 id = in_block([](Connection& db) {
        db.run("CREATE TABLE kept (a, b, c, d)");
        return db.insert("INSERT INTO kept VALUES (?, ?, ?, ?)", {QString(), database::Value(), 2.5, true});
    });
    EXPECT_EQ(id, 1);

    const auto drop_and_fail = [](Connection& db) {
        db.run("DROP TABLE kept");
        db.run("CREATE TABLE lost (a)");
        throw platform::Error("stop");
    };
    EXPECT_THROW(in_block(drop_and_fail), platform::Error);

    EXPECT_THAT(directory_sql("SELECT name FROM sqlite_master"), ElementsAre("kept"));
    EXPECT_THAT(directory_sql("SELECT * FROM kept"), ElementsAre("|NULL|2.5|1"));
}

TEST(Block, ReportsAFailedCommit)
{
    const support::Lab lab;
    directory_sql("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
    directory_sql("CREATE TABLE child (id REFERENCES parent DEFERRABLE INITIALLY DEFERRED)");

    EXPECT_ANY_THROW(in_block([](Connection& db) { db.run("INSERT INTO child VALUES (7)"); }));
    EXPECT_EQ(in_block([](Connection& db) { return db.integer("SELECT COUNT(*) FROM child"); }), 0);
}

TEST(Block, GoesOnAfterAFailedSavepoint)
{
    const support::Lab lab;
    in_block([](Connection& db) {
        db.run("CREATE TABLE t (a)");
        db.in_savepoint([&db] { db.run("INSERT INTO t VALUES (1)"); });
        EXPECT_ANY_THROW(db.in_savepoint([&db] {
            db.run("INSERT INTO t VALUES (2)");
            db.run("INSERT INTO nowhere VALUES (2)");
        }));
        db.run("INSERT INTO t VALUES (3)");
    });
    EXPECT_THAT(directory_sql("SELECT a FROM t"), ElementsAre("1", "3"));
}

TEST(Block, StoresNothingAfterAFullDiskHasEndedItsTransaction)
{
    const support::Lab lab;
    directory_sql("CREATE TABLE t (a)");
    const auto overlook_the_failure = [](Connection& db) {
        db.run("INSERT INTO t VALUES ('first half')");
        EXPECT_ANY_THROW(db.in_savepoint([&db] {
            const support::FullDisk full(100'000);
            db.run("INSERT INTO t VALUES (randomblob(8000000))");
        }));
        db.run("INSERT INTO t VALUES ('second half')");
    };

    EXPECT_ANY_THROW(in_block(overlook_the_failure));
    EXPECT_THAT(directory_sql("SELECT COUNT(*) FROM t"), ElementsAre("0"));
}

TEST(Block, NeverRunsBesideAnotherOnTheSamePath)
{
    const support::Lab lab;
    std::atomic<int> inside = 0;
    // Reading blocks, which SQLite itself would let run side by side.
    const auto visit_often = [&inside] {
        const auto visit = [&inside](Connection&) {
            EXPECT_EQ(++inside, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --inside;
        };
        for (int i = 0; i < 30; ++i)
            database::get_safe_db_connection(config::paths().DB_PATH, visit, database::Access::Read);
    };

    const auto other_database = database::lock_database(config::paths().DB_HISTORY_PATH);
    const std::jthread second(visit_often);
    visit_often();
}

TEST(Block, ReleasesTheLockWhenTheFileCannotBeOpened)
{
    const support::Lab lab;
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_ANY_THROW(
            database::get_safe_db_connection(lab.path("no/such.db"), [](Connection&) { FAIL(); }));
}

TEST(Block, KeepsAnAcknowledgedWriteWhenTheProgramIsKilled)
{
    const support::Lab lab;
    const auto write_and_die = [] {
        in_block([](Connection& db) { db.run("CREATE TABLE t (a)"); });
        // While a reader is open, the write stays in the log alone.
        Connection reader(config::paths().DB_PATH);
        reader.run("SELECT * FROM t");
        in_block([](Connection& db) { db.run("INSERT INTO t VALUES ('acknowledged')"); });
        in_block([](Connection& db) {
            db.run("INSERT INTO t VALUES ('unfinished')");
            std::raise(SIGKILL);
        });
    };

    EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(directory_sql("SELECT a FROM t"), ElementsAre("acknowledged"));
}

TEST(Connection, ReadsTheCommitsInTheLogOfADatabaseThatMayOnlyBeRead)
{
    const support::Lab lab;
    const QString copy = QDir(QFileInfo(config::paths().DB_PATH).path()).filePath("copy.db");
    {
        // Open, the writer keeps its commits in the log: a copy of both files is a database that holds them.
        Connection writer(config::paths().DB_PATH);
        writer.run("PRAGMA journal_mode = WAL");
        writer.run("CREATE TABLE kept (a)");
        writer.run("INSERT INTO kept VALUES (7)");
        for (const QString suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(config::paths().DB_PATH + suffix, copy + suffix));
    }
    const support::HeldOpen held(copy);
    if (!held.holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";

    EXPECT_EQ(Connection(copy).integer("SELECT a FROM kept"), 7);
}

TEST(Connection, LeavesNothingBesideADatabaseThatMayOnlyBeReadAndHasAnEmptyLog)
{
    const support::Lab lab;
    const QString path = config::paths().DB_PATH;
    {
        Connection writer(path);
        writer.run("PRAGMA journal_mode = WAL");
        writer.run("CREATE TABLE kept (a)");
        writer.run("INSERT INTO kept VALUES (7)");
    }
    // As a program that was ended while it had the database open may leave it.
    platform::write_file(path + "-wal", {});
    const support::HeldOpen held(path);
    if (!held.holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";

    EXPECT_EQ(Connection(path).integer("SELECT a FROM kept"), 7);
    EXPECT_FALSE(QFile::exists(path + "-shm"));
}

TEST(Connection, NeverReadsHalfOfWhatAKilledWriterLeftInADatabaseThatMayOnlyBeRead)
{
    const support::Lab lab;
    const QString path = config::paths().DB_PATH;
    const auto values = [&path](const QString& options) {
        QUrl uri = QUrl::fromLocalFile(path);
        uri.setQuery(options);
        SQLite::Database db(uri.toEncoded().toStdString(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        SQLite::Statement count(db, "SELECT count(DISTINCT v) FROM t");
        return count.executeStep() ? count.getColumn(0).getInt() : 0;
    };
    support::run_sql(path, "CREATE TABLE t (v TEXT)");
    support::run_sql(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                           "INSERT INTO t SELECT printf('%.1000d', 0) FROM n");
    const auto write_half_and_die = [&path] {
        Connection db(path);
        // Too small a cache for the change, which goes into the file before its commit.
        db.run("PRAGMA cache_size = 2");
        db.run("BEGIN");
        db.run("UPDATE t SET v = printf('%.1000d', 1)");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(write_half_and_die(), testing::KilledBySignal(SIGKILL), "");
    {
        const support::HeldOpen held(path);
        if (!held.holds())
            GTEST_SKIP() << "This system cannot keep a file from being written";
        ASSERT_GT(values("immutable=1"), 1) << "The file holds only one state";

        // Only a writer can undo what the journal holds.
        EXPECT_THAT(
            [&path] { Connection(path).integer("SELECT count(DISTINCT v) FROM t"); },
            testing::ThrowsMessage<std::exception>(testing::StrEq("attempt to write a readonly database")));
    }
    EXPECT_THAT(support::run_sql(path, "SELECT count(DISTINCT v), min(v) = max(v) FROM t"),
                ElementsAre("1|1"));
}

/// A database in the log's mode, with the log's files there as SQLite leaves them: the log empty, its index a
/// page long. SQLite would give an empty index the database's mode as it opens it.
void make_database_with_log(const QString& path)
{
    support::run_sql(path, "PRAGMA journal_mode = WAL");
    support::run_sql(path, "CREATE TABLE t (a)");
    support::run_sql(path, "INSERT INTO t VALUES (7)");
    platform::write_file(path + "-wal", {});
    platform::write_file(path + "-shm", QByteArray(32'768, '\0'));
}

/// As a writer does that is the first to open the log: it empties the index before it makes it anew.
void empty_index_of_log(const QString& path)
{
    QFile file(path + "-shm");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(QByteArray(file.size(), '\0')) == file.size());
}

TEST(Connection, WaitsForAWriterToMakeTheIndexOfTheLogOfADatabaseThatMayOnlyBeRead)
{
    const support::Lab lab;
    const QString path = config::paths().DB_PATH;
    make_database_with_log(path);
    // When it is opened, this process may write neither the file nor the index.
    const support::HeldOpen held(path);
    std::optional<support::HeldOpen> index(std::in_place, path + "-shm");
    if (!held.holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";
    Connection reader(path);
    index.reset();

    support::OtherProgram writer(path);
    writer.run("SELECT a FROM t");
    empty_index_of_log(path);

    EXPECT_EQ(reader.in_transaction(database::Access::Read,
                                    [&reader] { return reader.integer("SELECT a FROM t"); }),
              7);
}

TEST(Connection, WaitsAsItOpensForAWriterToMakeTheIndexOfTheLogOfADatabaseThatMayOnlyBeRead)
{
    const support::Lab lab;
    const QString path = config::paths().DB_PATH;
    make_database_with_log(path);
    support::OtherProgram writer(path);
    writer.run("SELECT a FROM t");
    empty_index_of_log(path);
    const support::HeldOpen held(path);
    std::optional<support::HeldOpen> index(std::in_place, path + "-shm");
    if (!held.holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";

    // Only once the index may be written again does another writer make it, a moment after the reader came.
    const std::jthread making([&index, &path] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        index.reset();
        support::OtherProgram(path).run("SELECT a FROM t");
    });
    Connection reader(path);
    EXPECT_EQ(reader.integer("SELECT a FROM t"), 7);
}

/// What another program does, in one commit, between two reads of a transaction: it moves the one amount of
/// the table from its first row to its last, and then writes its log back into the file and closes.
struct Move {
    const char* what;
    const char* sql;
};

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.what;
}

class AMoveByAnotherProgram : public testing::TestWithParam<Move> {};

TEST_P(AMoveByAnotherProgram, IsReadWhollyOrNotAtAllFromADatabaseThatMayOnlyBeRead)
{
    const support::Lab lab;
    const QString path = config::paths().DB_PATH;
    support::run_sql(path, "PRAGMA journal_mode = WAL");
    support::run_sql(path, "CREATE TABLE t (id INTEGER PRIMARY KEY, amount INTEGER)");
    support::run_sql(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO t SELECT i, i = 1 FROM n");
    std::optional<support::HeldOpen> held(std::in_place, path);
    if (!held->holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";
    // With no log there, as one that nobody changes: the other program may write it from now on.
    Connection reader(path);
    held.reset();

    bool moved = false;
    const qint64 sum = reader.in_transaction(database::Access::Read, [&] {
        const qint64 first = reader.integer("SELECT amount FROM t WHERE id = 1").value_or(-1);
        if (!std::exchange(moved, true))
            support::OtherProgram(path).run(GetParam().sql);
        return first + reader.integer("SELECT amount FROM t WHERE id = 20000").value_or(-1);
    });
    EXPECT_EQ(sum, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Connection, AMoveByAnotherProgram,
    testing::Values(
        Move{"a move", "BEGIN; UPDATE t SET amount = 0 WHERE id = 1; "
                       "UPDATE t SET amount = 1 WHERE id = 20000; COMMIT; "
                       "PRAGMA wal_checkpoint(TRUNCATE)"},
        // The first read's pages lead to pages that are gone, and the second read fails.
        Move{"a move that leaves out the rows between",
             "BEGIN; DELETE FROM t WHERE id BETWEEN 2 AND 19999; UPDATE t SET amount = 0 WHERE id = 1; "
             "UPDATE t SET amount = 1 WHERE id = 20000; COMMIT; VACUUM; "
             "PRAGMA wal_checkpoint(TRUNCATE)"}));

/// How another program writes: this one opens a connection for each commit, sqlite3 keeps one open.
struct Writer {
    const char* journal_mode;
    bool connection_for_each_commit;
    /// Also after each commit.
    const char* then = "SELECT 1";
};

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.journal_mode << (writer.connection_for_each_commit ? ", a connection for each commit" : "")
         << ", then " << writer.then;
}

class ADatabaseThatMayOnlyBeRead : public testing::TestWithParam<Writer> {
protected:
    static constexpr int kRows = 200;

    /// Every commit gives all rows one new value, across many pages: a torn read sees two.
    [[noreturn]] static void commit_for_ever(const QString& path, const Writer& writer)
    {
        std::unique_ptr<Connection> db;
        for (qint64 value = 1;; ++value) {
            if (!db)
                db = std::make_unique<Connection>(path);
            db->in_transaction(database::Access::Write,
                               [&] { db->run("UPDATE t SET v = printf('%.1000d', ?)", {value}); });
            db->run(writer.then);
            if (writer.connection_for_each_commit)
                db.reset();
            // About as often as a busy laboratory's program, and so mostly with no log there.
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }

    /// Reads for two seconds as the user nobody, who may read the file and write its folder. Ends the
    /// process.
    [[noreturn]] static void read_as_another_user(const QString& path)
    {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(2);
        QSet<QString> seen;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        try {
            while (std::chrono::steady_clock::now() < until) {
                Connection db(path);
                // So that each read goes to the file.
                db.run("PRAGMA cache_size = 1");
                const auto read_once = [&db] {
                    return db
                        .list("SELECT count(*), count(DISTINCT v), max(v) FROM t", {},
                              [](const database::Row& row) {
                                  return row.text(0) + ' ' + row.text(1) + ' ' + row.text(2).right(6);
                              })
                        .value(0);
                };
                // Long enough for a writer to open, commit and close between the two.
                const auto [read, again] = db.in_transaction(database::Access::Read, [&read_once] {
                    const QString first = read_once();
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    return std::pair(first, read_once());
                });
                if (read.section(' ', 0, 1) != QString("%1 1").arg(kRows) || again != read) {
                    std::cerr << "A torn read: " << read.toStdString() << ", then " << again.toStdString()
                              << std::endl;
                    _exit(1);
                }
                seen << read;
                // Time for a writer to close with nobody reading, which takes the log's files away.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            _exit(1);
        }
        // It sees the commits as they come, not one old state.
        _exit(seen.size() > 1 ? 0 : 3);
    }
};

TEST_P(ADatabaseThatMayOnlyBeRead, IsReadAsCommittedBesideAWriterAndGetsNothingBesideIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Reading as another user needs root";
    const support::Lab lab;
    const QString folder = lab.scratch("shared");
    const QString path = QDir(folder).filePath("shared.db");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const auto& [directory, mode] : {std::pair(QFileInfo(folder).path(), 0755), std::pair(folder, 0777)})
        ASSERT_EQ(chmod(QFile::encodeName(directory).constData(), mode), 0);
    {
        Connection db(path);
        db.run(QString("PRAGMA journal_mode = ") + GetParam().journal_mode);
        db.run("CREATE TABLE t (v TEXT)");
        db.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO t SELECT printf('%.1000d', 0) FROM n",
               {kRows});
    }

    const pid_t writer = fork();
    if (writer == 0)
        commit_for_ever(path, GetParam());
    EXPECT_EXIT(read_as_another_user(path), testing::ExitedWithCode(0), "");
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        EXPECT_NE(file.ownerId(), getpwnam("nobody")->pw_uid) << file.fileName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Connection, ADatabaseThatMayOnlyBeRead,
                         testing::Values(Writer{"WAL", true}, Writer{"WAL", false},
                                         // Each leaves an empty log, and the main file changed.
                                         Writer{"WAL", true, "PRAGMA wal_checkpoint(TRUNCATE)"},
                                         Writer{"WAL", false, "PRAGMA wal_checkpoint(TRUNCATE)"},
                                         Writer{"DELETE", true}, Writer{"DELETE", false}));

} // namespace
