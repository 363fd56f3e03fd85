#include "database/schema.h"
#include "platform/error.h"
#include "support/full_disk.h"
#include "support/held_open.h"
#include "support/lab.h"
#include "support/sql.h"

#include <QDir>
#include <QFileInfo>

#include <thread>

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

} // namespace
