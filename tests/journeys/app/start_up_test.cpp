/*
 * Starts the program on databases and folders in various states and checks what the user is told,
 * which backups exist afterwards and whether the files were left alone. A test first prepares the
 * files, often moves the clock so that new copies are due, then damages or blocks something, and
 * only then calls the start. The order matters, because seeding and backing up need sound,
 * writable files. Obstacles are objects that last as long as their scope, and cases that the
 * system or user cannot produce are skipped.
 */
#include "app/app.h"
#include "platform/files.h"
#include "program/program.h"
#include "strongbox/backups.h"
#include "support/full_disk.h"
#include "support/held_open.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QDir>
#include <QQuickWindow>

#include <cstring>
#include <list>

#include <unistd.h>

namespace {

using StartUp = support::ProgramJourney;

TEST_F(StartUp, TheFirstStartShowsTheLoaderAndThenAnEmptyPage)
{
    // A PDF left from an earlier run, which the start has to clear away.
    const QString old_pdf = config::get_temp_pdf_path("1");
    platform::write_file(old_pdf, "old");
    // Runs the whole start with its loader, where the other tests call `start`.
    app::main(page);
    // QDir also counts "." and "..", so more than two entries means that the first backup has
    // appeared.
    driver.wait_until("the backup",
                      [this] { return QDir(lab.path("Backups")).count() > 2 && page.is_idle(); });
    EXPECT_EQ(driver.text("loading_text"), "Getting ready...");
    driver.screenshot("loader");

    EXPECT_EQ(driver.text("clinic_dropdown"), "No clinics found");
    EXPECT_EQ(driver.text("address_display"), "Address: ");
    // "Labrevo v" is nine characters long, so `mid(9)` below leaves the bare version number.
    EXPECT_THAT(page.window().title().toStdString(), testing::MatchesRegex("Labrevo v[0-9.]+"));
    // Without support contacts only their buttons are missing.
    EXPECT_THAT(driver.texts("footer"),
                testing::ElementsAre("REL. " + page.window().title().mid(9), "|", "Support:", "|"));
    EXPECT_EQ(driver.snack(), "");
    EXPECT_FALSE(QFile::exists(old_pdf));
}

TEST_F(StartUp, ADamagedHistoryIsReportedAndCanBeRestored)
{
    support::seed_invoice();
    // The copy is made while the history is sound, and the clock then moves on a day, so that the
    // start meets the damaged file when a new copy is due.
    strongbox::manage_backups();
    lab.set_now(config::now().addDays(1));
    // 4096 bytes without SQLite's header, so the file is not even recognised as a database.
    platform::write_file(config::paths().DB_HISTORY_PATH, QByteArray(4096, 'x'));
    start();

    const QString folder = QDir::toNativeSeparators(config::paths().BACKUP_DIR);
    EXPECT_EQ(driver.snack(),
              page.t("system_error") + ": file is not a database\n"
                  + page.t("damaged_database", {{"file", "Invoices_history.db"}, {"folder", folder}}));
    driver.click("lbl_backup");
    const QStringList backups = driver.options("dd_history");
    // Still just the sound copy from the day before: the unreadable file was not added to the
    // backups.
    ASSERT_EQ(backups.size(), 1);
    driver.choose("dd_history", backups.first());
    driver.click("history_row/restore_btn");
    driver.click("restore_dlg/accept_btn");
    EXPECT_THAT(support::history_sql("SELECT total FROM invoices"), testing::ElementsAre("340.0"));
}

TEST_F(StartUp, ADamagedHistoryKeepsItsOlderBackupsAndSaysSo)
{
    support::seed_clinic();
    support::seed_invoice();
    // A hundred rows of 100 characters each spread the table over several pages, so zeroing one of
    // them damages the table while the rest can still be read.
    support::history_sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                         "INSERT INTO invoices (patient) SELECT hex(randomblob(50)) FROM n");
    strongbox::manage_backups();
    // After 31 days an old copy normally makes way for the new one. The directory shows this below
    // with one backup, while the damaged history has two: the old copy and today's.
    lab.set_now(config::now().addDays(31));
    support::zero_a_page_of(config::paths().DB_HISTORY_PATH, "invoices");
    start();

    EXPECT_EQ(driver.snack(), "Invoices_history.db is damaged. Its older backups in "
                                  + QDir::toNativeSeparators(config::paths().BACKUP_DIR) + " are kept.");
    driver.click("lbl_backup");
    EXPECT_EQ(driver.options("dd_history").size(), 2);
    EXPECT_EQ(driver.options("dd_clinics").size(), 1);
}

TEST_F(StartUp, ADamagedHistoryAndTodaysCopyOfItKeepEveryByte)
{
    const QString history = config::paths().DB_HISTORY_PATH;
    support::seed_invoice();
    // A hundred blobs of 500 bytes, in a table that only this test knows. The start does not
    // stumble over the damage by reading it, so the message below carries no error text from
    // SQLite.
    support::history_sql(
        "CREATE TABLE ballast AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 100) SELECT randomblob(500) FROM n");
    // As a file from an older version comes: nothing that the start reads first lies on the damaged page.
    support::run_sql(history, "PRAGMA journal_mode = DELETE");
    support::zero_a_page_of(history, "ballast");
    // Read after the damage was done, as this is the state that both the file and its copy must
    // keep.
    const QByteArray before = platform::read_file(history);
    start();

    const QString folder = QDir::toNativeSeparators(config::paths().BACKUP_DIR);
    EXPECT_EQ(driver.snack(),
              page.t("damaged_database", {{"file", "Invoices_history.db"}, {"folder", folder}}));
    // Compared inside EXPECT_TRUE so that a failure does not print the whole database.
    EXPECT_TRUE(platform::read_file(history) == before);
    const QString copy = "Backup_Invoices_history_" + config::now().date().toString(Qt::ISODate) + ".db";
    EXPECT_TRUE(platform::read_file(QDir(config::paths().BACKUP_DIR).filePath(copy)) == before);
    // The sound one keeps its commits in the log from now on.
    EXPECT_THAT(support::directory_sql("PRAGMA journal_mode"), testing::ElementsAre("wal"));
}

/// What keeps the start-up from making the day's copies while it lives, and the cause that the system gives.
struct Obstacle {
    // Names the case in the test output, through `PrintTo`.
    const char* what;
    // A pointer to void can keep any kind of guard alive and still destroys it properly. Null
    // means that the system cannot provide this obstacle.
    std::function<std::shared_ptr<void>()> make;
    // An errno value, whose text ends up in the message.
    int cause;
    // The databases whose copy fails, in the order in which they are reported.
    QStringList not_copied;
};

// GoogleTest finds this by its name and argument type; without it, the parameter would be printed
// as raw bytes.
void PrintTo(const Obstacle& obstacle, std::ostream* out)
{
    *out << obstacle.what;
}

class ABackupThatCannotBeMade : public StartUp, public testing::WithParamInterface<Obstacle> {};

TEST_P(ABackupThatCannotBeMade, IsSaidAndKeepsTheOlderOnes)
{
    // Creates the directory database, so that there are two files to back up.
    database::save_preferences({});
    support::seed_invoice();
    // Makes the history larger than the 100,000 bytes that the full disk allows. The directory
    // stays below that and can still be copied, so only the history is listed for that case.
    support::history_sql("CREATE TABLE ballast AS SELECT randomblob(300000)");
    strongbox::manage_backups();
    lab.set_now(config::now().addDays(31));
    {
        // Lives until the end of this block: in force during the start, gone before the backups
        // are listed.
        const std::shared_ptr<void> obstacle = GetParam().make();
        if (!obstacle)
            GTEST_SKIP() << "This system cannot keep a folder from being written";
        start();
    }

    const QString folder = QDir::toNativeSeparators(config::paths().BACKUP_DIR);
    QStringList said;
    for (const QString& file : GetParam().not_copied) {
        // A copy is first written under the name ".part", so this is the file that the system's
        // error belongs to.
        const QString draft = QDir(folder).filePath("Backup_" + QFileInfo(file).baseName() + ".part");
        said << "Today's backup of " + file + " was not made: " + draft + ": "
                    + std::strerror(GetParam().cause) + ". Its older backups in " + folder + " are kept.";
    }
    EXPECT_EQ(driver.snack(), said.join('\n'));
    // Only the directory's, where it could be copied, makes way for today's.
    driver.click("lbl_backup");
    // One history backup is the old one, kept because today's failed. The single directory backup
    // is today's on the full disk, but the old one in the folder that cannot be written.
    EXPECT_EQ(driver.options("dd_history").size(), 1);
    EXPECT_EQ(driver.options("dd_clinics").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ABackupThatCannotBeMade,
                         testing::Values(Obstacle{"a full disk",
                                                  [] { return std::make_shared<support::FullDisk>(100'000); },
                                                  EFBIG,
                                                  {"Invoices_history.db"}},
                                         Obstacle{"a folder that cannot be written",
                                                  []() -> std::shared_ptr<void> {
                                                      // Permissions that deny writing give EACCES, but
                                                      // root is not bound by them, so for root the folder
                                                      // has to be held in another way, which gives EPERM.
                                                      auto held = std::make_shared<support::HeldOpen>(
                                                          config::paths().BACKUP_DIR);
                                                      return held->holds() ? held : nullptr;
                                                  },
                                                  geteuid() == 0 ? EPERM : EACCES,
                                                  {"Invoices_history.db", "Dental_inv.db"}}));

TEST_F(StartUp, MakesTheDaysBackups)
{
    // Nothing was seeded, so the start itself has to create both databases before it can copy
    // them.
    start();
    driver.click("lbl_backup");

    EXPECT_EQ(driver.options("dd_history").size(), 1);
    EXPECT_EQ(driver.options("dd_clinics").size(), 1);
}

TEST_F(StartUp, ARefusalIsShownAndThenClosesTheWindow)
{
    app::refuse_to_start(page, "Cannot write to the folder /lab");
    driver.settle();
    EXPECT_THAT(driver.texts("start_up_dlg"), testing::Contains("Cannot write to the folder /lab"));

    driver.click("accept_btn");
    EXPECT_FALSE(page.window().isVisible());
}

/// A directory database that cannot be read, and what SQLite says of it.
struct UnreadableDirectory {
    const char* what;
    // May also skip the test when the user or system cannot produce this state.
    std::function<void(const QString& path)> make;
    // Only the beginning of the message is compared with this, since further lines may follow it.
    QString cause;
};

void PrintTo(const UnreadableDirectory& directory, std::ostream* out)
{
    *out << directory.what;
}

class StartedWithAnUnreadableDirectory : public StartUp,
                                         public testing::WithParamInterface<UnreadableDirectory> {};

TEST_P(StartedWithAnUnreadableDirectory, NamesTheFileAndTheCauseAndLeavesTheFileAsItIs)
{
    const QString path = config::paths().DB_PATH;
    GetParam().make(path);
    // GTEST_SKIP inside `make` leaves only that function, so the test has to return by itself.
    if (IsSkipped())
        return;
    // An unreadable file can only show that it was not written.
    const auto state = [&path] {
        QFile file(path);
        // A new QFileInfo for each call, because one object keeps the values that it has read
        // once.
        const QFileInfo info(path);
        return std::tuple(info.isDir(), info.size(), info.lastModified(),
                          file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    };
    // Taken after the damage and before the start. The time of the last change is part of it, so
    // even rewriting the same bytes would be noticed.
    const auto before = state();
    start();

    const QString named = page.t("system_error") + ": Dental_inv.db: " + GetParam().cause;
    EXPECT_TRUE(driver.snack().startsWith(named)) << driver.snack().toStdString();
    EXPECT_EQ(driver.text("clinic_dropdown"), "No clinics found");
    EXPECT_TRUE(state() == before);
}

void write_junk(const QString& path)
{
    platform::write_file(path, QByteArray(4096, 'x'));
}

void make_folder(const QString& path)
{
    // SQLite cannot open a folder as a file, so this fails before any content is read.
    QDir().mkdir(path);
}

void damage_profile(const QString& path)
{
    // Creates the file and its table first, as there would be no page to damage otherwise. The
    // header stays intact, hence "malformed" and not "not a database".
    database::save_preferences({});
    support::zero_a_page_of(path, "My_Info");
}

/// SQLite would rewrite its header when it switched it to the log.
void damage_profile_in_rollback_mode(const QString& path)
{
    database::save_preferences({});
    support::run_sql(path, "PRAGMA journal_mode = DELETE");
    support::zero_a_page_of(path, "My_Info");
}

void forbid_reading(const QString& path)
{
    database::save_preferences({});
    QFile::setPermissions(path, {});
    // Root can read a file without any permissions, so the attempt itself decides whether the case
    // can be tested.
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "This user reads every file";
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, StartedWithAnUnreadableDirectory,
    testing::Values(UnreadableDirectory{"not a database", write_junk, "file is not a database"},
                    UnreadableDirectory{"a folder", make_folder, "unable to open database file"},
                    UnreadableDirectory{"damaged", damage_profile, "database disk image is malformed"},
                    UnreadableDirectory{"damaged, in rollback mode", damage_profile_in_rollback_mode,
                                        "database disk image is malformed"},
                    UnreadableDirectory{"unreadable", forbid_reading, "unable to open database file"}));

/// A database that may only be read, in the journal mode that SQLite is to find it in.
class StartedReadOnly : public StartUp, public testing::WithParamInterface<QString> {};

TEST_P(StartedReadOnly, ReadsAndBacksUpEverythingAndOnlyASaveFails)
{
    support::seed_clinic();
    support::seed_invoice();
    // A language other than the default shows that the settings were really read: the address
    // label must come out in Ukrainian.
    database::save_preferences({.language = i18n::Language::Ukrainian});
    // A list builds each hold in place and does not move it when more are added.
    std::list<support::HeldOpen> held;
    QMap<QString, QByteArray> contents;
    for (const QString& path : {config::paths().DB_PATH, config::paths().DB_HISTORY_PATH}) {
        support::run_sql(path, "PRAGMA journal_mode = " + GetParam());
        // Read after the change of mode, which rewrites the header, and before the file is held.
        contents[path] = platform::read_file(path);
        held.emplace_back(path);
        // As another reader leaves it: the index of the log cannot be written either.
        if (GetParam() == "WAL")
            held.emplace_back(path + "-shm");
    }
    // The first hold, on the directory database, speaks for the others, which are made in the same
    // way.
    if (!held.front().holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";
    start();

    EXPECT_EQ(driver.snack(), "");
    EXPECT_EQ(driver.text("clinic_dropdown"), "Smile Clinic");
    EXPECT_EQ(driver.text("address_display"), "Адреса: 1 Main St");
    for (const auto& [path, content] : contents.asKeyValueRange()) {
        const QString backup = "Backup_" + QFileInfo(path).baseName() + "_2026-03-05.db";
        const QString backup_path = QDir(config::paths().BACKUP_DIR).filePath(backup);
        // The copy must equal the database byte for byte, so it keeps the journal mode of the
        // original too.
        EXPECT_TRUE(QFile::exists(backup_path) && platform::read_file(backup_path) == content)
            << backup.toStdString();
        EXPECT_TRUE(platform::read_file(path) == content);
    }
    driver.click("lbl_history");
    EXPECT_THAT(driver.texts("row[0]"), testing::Contains("John Doe"));
    const QString directory = QDir::toNativeSeparators(config::paths().DB_PATH);
    // Reading went without a message; only this attempt to write fails, and it names the file.
    EXPECT_THAT([] { database::save_preferences({}); },
                testing::ThrowsMessage<std::exception>(("Cannot write the file " + directory).toStdString()));

    // Nothing is left that would keep the databases from being written once they may be.
    held.clear();
    for (const QString& path : contents.keys())
        EXPECT_FALSE(QFile::exists(path + "-wal")) << path.toStdString();
    database::save_preferences({});
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartedReadOnly, testing::Values("WAL", "DELETE"));

/// One of the log's files, as an earlier run on databases that could only be read left it: the log empty,
/// its index a page long.
struct LeftFile {
    const char* suffix;
    // An empty log has 0 bytes; the index is given 32,768, the block in which SQLite lets it grow.
    qsizetype size;
};

void PrintTo(const LeftFile& file, std::ostream* out)
{
    *out << file.suffix;
}

/// A file that such a run left, beside databases that may be written now.
class AFileBesideADatabaseThatCannotBeWritten : public StartUp,
                                                public testing::WithParamInterface<LeftFile> {};

TEST_P(AFileBesideADatabaseThatCannotBeWritten, IsNamed)
{
    // SQLite gives an empty file of the user's own the database's mode as it opens it.
    if (GetParam().size == 0 && geteuid() != 0)
        GTEST_SKIP() << "Only root can keep an empty file of its own from being written";
    // The databases and their copies are made first, while SQLite can still write its own files
    // beside them.
    support::seed_invoice();
    database::save_preferences({});
    strongbox::manage_backups();
    std::list<support::HeldOpen> held;
    for (const QString& path : {config::paths().DB_PATH, config::paths().DB_HISTORY_PATH}) {
        platform::write_file(path + GetParam().suffix, QByteArray(GetParam().size, '\0'));
        // Only the leftover file is held; the database beside it may be written.
        held.emplace_back(path + GetParam().suffix);
    }
    if (!held.front().holds())
        GTEST_SKIP() << "This system cannot keep a file from being written";
    start();

    const auto cannot_write = [](const QString& path) {
        return "Cannot write the file " + QDir::toNativeSeparators(path + GetParam().suffix);
    };
    // One line for each database, the directory first. Each names the leftover file, not the
    // database, since that is what has to be removed or released.
    EXPECT_EQ(driver.snack(), page.t("system_error") + ": " + cannot_write(config::paths().DB_PATH) + '\n'
                                  + page.t("system_error") + ": "
                                  + cannot_write(config::paths().DB_HISTORY_PATH));
    EXPECT_THAT([] { database::save_preferences({}); },
                testing::ThrowsMessage<std::exception>(cannot_write(config::paths().DB_PATH).toStdString()));
}

INSTANTIATE_TEST_SUITE_P(StartUp, AFileBesideADatabaseThatCannotBeWritten,
                         testing::Values(LeftFile{"-shm", 32'768}, LeftFile{"-wal", 0}));

} // namespace
