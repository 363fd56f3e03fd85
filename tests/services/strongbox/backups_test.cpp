/*
 * Checks the daily backup, its rotation, the list of backups and the restore on real SQLite files.
 * The fixture gives two databases one note each and makes the history much larger, so that a limit
 * on file size can stop its copy while the directory's still succeeds. Most tests call back_up()
 * and then look at the Outcome, the printed lines, the backup folder and the notes inside the
 * files. Crashes are imitated in two ways: by putting back files read while a connection was open,
 * or by killing a child process in the middle of a write.
 */
#include "database/connection.h"
#include "platform/error.h"
#include "platform/files.h"
#include "strongbox/backups.h"
#include "support/full_disk.h"
#include "support/lab.h"
#include "support/sql.h"

#include <QDir>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <future>

namespace {

using records::Outcome;
using strongbox::Database;
using testing::ElementsAre;
using testing::IsEmpty;

// Both names carry the day on which the lab's clock starts; the test that moves the clock on by a
// day expects 2026-03-06 instead.
constexpr auto kHistoryBackup = "Backup_Invoices_history_2026-03-05.db";
constexpr auto kDirectoryBackup = "Backup_Dental_inv_2026-03-05.db";
// Lies between the sizes of the two databases: the history holds a blob of 300,000 bytes, the
// directory little more than one short note.
constexpr rlim_t kRoomForTheDirectoryOnly = 100'000;

QStringList notes_in(const QString& db_path)
{
    return support::run_sql(db_path, "SELECT note FROM notes");
}

/// Adds a note and leaves the database as a crash would, with that commit only in its log.
void add_note_to_the_log(const QString& db_path, const QString& note)
{
    // Closing the last connection moves the log into the database and deletes it. The three files
    // are therefore read while db is open and written back after it has closed, which undoes that.
    // The database must already use a write-ahead log, as the fixture arranges.
    QMap<QString, QByteArray> files;
    {
        database::Connection db(db_path);
        db.run("INSERT INTO notes VALUES (?)", {note});
        for (const char* suffix : {"", "-wal", "-shm"})
            files[db_path + suffix] = platform::read_file(db_path + suffix);
    }
    for (const auto& [path, content] : files.asKeyValueRange())
        platform::write_file(path, content);
}

/// Ends the process without any cleaning up, as soon as it writes that far into a file.
void die_when_a_file_reaches(rlim_t bytes)
{
    // The system sends SIGXFSZ when a write would pass the limit. Turning it into SIGKILL ends the
    // process on the spot, with no destructor, rollback or removal of temporary files.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    // The hard limit is lowered as well, and an ordinary process cannot raise it again. Call this
    // inside EXPECT_EXIT, whose child process is about to end, and not in the test's own process.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Backups : public testing::Test {
protected:
    Backups()
    {
        QDir().mkdir(folder.path());
        for (const QString& path : {history, directory}) {
            database::get_safe_db_connection(path, [&](database::Connection& db) {
                db.run("CREATE TABLE notes (note TEXT)");
                db.run("INSERT INTO notes VALUES (?)", {path == history ? "invoice" : "clinic"});
            });
            // As an earlier day's check has left them.
            database::use_write_ahead_log(path);
        }
        // Makes the history too large for kRoomForTheDirectoryOnly, yet small enough for the
        // 400'000 bytes allowed in the test of interrupted restores.
        support::history_sql("CREATE TABLE ballast AS SELECT randomblob(300000)");
    }

    // Creates an empty file with the given modification time. Empty is enough, because the
    // rotation and the list go by name and time and do not need a readable database. The time can
    // be set only while the file is open.
    void plant(const QString& name, const QDateTime& modified)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.setFileTime(modified, QFile::FileModificationTime);
    }

    /// Runs the daily backup, and keeps what it prints.
    Outcome back_up()
    {
        // Each capture has to be ended before the next begins. printed is replaced on every run,
        // so a test sees the lines of the latest one.
        testing::internal::CaptureStdout();
        const Outcome outcome = strongbox::manage_backups().copies();
        printed =
            QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
        return outcome;
    }

    // Names come sorted, which is why the directory's backup stands before the history's in the
    // expectations. Folders are included, since some tests plant one under the name of a backup.
    QStringList folder_content() const
    {
        return folder.entryList({"*"}, QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    // Lists log files and other leftovers beside the databases too, so a restore that does not
    // tidy up is noticed.
    QStringList base_files() const { return QDir(config::paths().BASE_DIR).entryList(QDir::Files); }
    Outcome restore_history() const { return strongbox::restore_backup(history_backup, Database::History); }

    // The order matters: the paths are read from the configuration once the lab exists, and
    // history_backup is built from folder.
    support::Lab lab;
    QString history = config::paths().DB_HISTORY_PATH;
    QString directory = config::paths().DB_PATH;
    QDir folder{config::paths().BACKUP_DIR};
    QString history_backup = folder.filePath(kHistoryBackup);
    QStringList printed;
};

TEST_F(Backups, CopiesEachDatabaseOnceADayWithTheCommitsInItsLog)
{
    add_note_to_the_log(history, "logged");
    QFile::setPermissions(history, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(back_up(), (Outcome{true, ""}));

    const QString created = "Created today's backup in " + folder.path() + ": ";
    EXPECT_THAT(printed, ElementsAre(created + kHistoryBackup, created + kDirectoryBackup));
    EXPECT_THAT(folder_content(), ElementsAre(kDirectoryBackup, kHistoryBackup));
    // The copy bears the time of the lab's clock, not that of the system, and the rotation later
    // judges its age by this time.
    EXPECT_EQ(QFileInfo(history_backup).lastModified(), config::now());
    EXPECT_EQ(QFile::permissions(history_backup), QFile::permissions(history));

    // A second run on the same day prints nothing and leaves the first copy alone, so "later" must
    // not appear in it.
    support::history_sql("INSERT INTO notes VALUES ('later')");
    EXPECT_TRUE(back_up().success);
    EXPECT_THAT(printed, IsEmpty());
    EXPECT_THAT(notes_in(history_backup), ElementsAre("invoice", "logged"));
    EXPECT_THAT(notes_in(folder.filePath(kDirectoryBackup)), ElementsAre("clinic"));

    lab.set_now(config::now().addDays(1));
    // A database that does not exist is skipped without an error: the next day's run succeeds and
    // copies just the directory.
    QFile::remove(history);
    EXPECT_TRUE(back_up().success);
    EXPECT_THAT(printed, ElementsAre(created + "Backup_Dental_inv_2026-03-06.db"));
}

TEST_F(Backups, WaitsForAWriteInProgress)
{
    // Declared outside the callback because a future from std::async waits in its destructor.
    // Inside, it would wait for a backup that is itself waiting for this write to end.
    std::future<Outcome> run;
    database::get_safe_db_connection(history, [&run](database::Connection& db) {
        db.run("INSERT INTO notes VALUES ('in progress')");
        run = std::async(std::launch::async, [] { return strongbox::manage_backups().copies(); });
        // Gives the backup time to run into the open write. A wait without a limit would block for
        // good, since the write is finished only after the callback returns.
        run.wait_for(std::chrono::milliseconds(200));
    });

    EXPECT_TRUE(run.get().success);
    EXPECT_THAT(notes_in(history_backup), ElementsAre("invoice", "in progress"));
}

TEST_F(Backups, RotationRemovesOnlyItsOwnFilesOlderThanThirtyDays)
{
    // 2'592'000 seconds are 30 days of 86'400. A file exactly that old stays, and one a second
    // older goes.
    const QDateTime limit = config::now().addSecs(-2'592'000);
    // Near misses of the name pattern: no prefix, an unknown database, another ending and another
    // case. They are a year past the limit, so nothing but the name protects them.
    const QStringList foreign{"notes.db", "Backup_Other_2020-01-01.db", "Backup_Dental_inv_1.db.txt",
                              "backup_dental_inv_1.db"};
    for (const QString& name : foreign)
        plant(name, limit.addYears(-1));
    folder.mkdir("Backup_Dental_inv_folder.db");
    plant("Backup_Dental_inv_on_the_limit.db", limit);
    plant("Backup_Dental_inv_old.db", limit.addSecs(-1));
    plant("Backup_Invoices_history_old.db", limit.addSecs(-1));

    EXPECT_TRUE(back_up().success);

    // The first two lines report the new copies, so mid(2) leaves the deletions.
    EXPECT_THAT(printed.mid(2), ElementsAre("Deleted old backup: Backup_Invoices_history_old.db",
                                            "Deleted old backup: Backup_Dental_inv_old.db"));
    EXPECT_THAT(folder_content(),
                testing::UnorderedElementsAreArray(foreign
                                                   + QStringList{"Backup_Dental_inv_folder.db",
                                                                 "Backup_Dental_inv_on_the_limit.db",
                                                                 kHistoryBackup, kDirectoryBackup}));
}

TEST_F(Backups, AFailedCopyIsReportedKeepsItsOldBackupsAndIsTriedAgain)
{
    plant("Backup_Invoices_history_old.db", config::now().addYears(-1));
    plant("Backup_Dental_inv_old.db", config::now().addYears(-1));
    {
        // The limit holds to the end of this block: the history's copy fails and the directory's
        // fits.
        const support::FullDisk full(kRoomForTheDirectoryOnly);
        const Outcome outcome = back_up();
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(outcome.message.startsWith("Invoices_history.db: "));
        EXPECT_EQ(printed.value(0), "Error creating backup for " + outcome.message);
    }
    // Old backups go only for the database whose new copy succeeded, so the history keeps its last
    // one.
    EXPECT_THAT(folder_content(), ElementsAre(kDirectoryBackup, "Backup_Invoices_history_old.db"));

    // The failed attempt left no file for today, so the same day's next run copies the history and
    // then drops the old backup.
    EXPECT_TRUE(back_up().success);
    EXPECT_THAT(folder_content(), ElementsAre(kDirectoryBackup, kHistoryBackup));
}

TEST_F(Backups, ADamagedDatabaseIsNotTakenForABackup)
{
    // Cuts a file of more than 300,000 bytes short: its header still looks right, but pages are
    // missing. The directory, by contrast, is no database from its first byte on.
    QFile::resize(history, 200'000);
    platform::write_file(directory, QByteArray(8192, 'x'));

    EXPECT_FALSE(back_up().success);
    EXPECT_THAT(folder_content(), IsEmpty());
}

TEST_F(Backups, ADatabaseThatCannotBeCheckedKeepsItsOldBackups)
{
    {
        // As another program may leave it: checking the index takes that program's own order.
        database::Connection db(history);
        // The collation is known to this connection alone. Any later connection that checks the
        // index fails for want of it, although the data is sound.
        sqlite3_create_collation(db.native().getHandle(), "other_program", SQLITE_UTF8, nullptr,
                                 [](void*, int, const void*, int, const void*) { return 0; });
        db.run("CREATE INDEX by_note ON notes (note COLLATE other_program)");
    }
    plant("Backup_Invoices_history_old.db", config::now().addYears(-1));
    plant("Backup_Dental_inv_old.db", config::now().addYears(-1));

    // A check that cannot run proves no damage, so the copy is made and counts as a success. It
    // proves no soundness either, so the history's old backup stays, while the directory's is
    // removed as usual.
    EXPECT_TRUE(back_up().success);

    EXPECT_THAT(
        printed,
        testing::Contains("Error checking Invoices_history.db: no such collation sequence: other_program"));
    EXPECT_THAT(folder_content(),
                ElementsAre(kDirectoryBackup, kHistoryBackup, "Backup_Invoices_history_old.db"));
}

TEST_F(Backups, AKilledCopyIsNeitherOfferedNorInTheWay)
{
    // The comma sets the limit first and then starts the backup, both in the child process. The
    // child works on the same files, so the parent finds what it left behind.
    EXPECT_EXIT((die_when_a_file_reaches(kRoomForTheDirectoryOnly), strongbox::manage_backups()),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(strongbox::get_available_backups(Database::History), IsEmpty());

    EXPECT_TRUE(back_up().success);
    EXPECT_THAT(folder_content(), ElementsAre(kDirectoryBackup, kHistoryBackup));
    EXPECT_THAT(notes_in(history_backup), ElementsAre("invoice"));
}

TEST_F(Backups, AFolderThatCannotBeMadeIsReported)
{
    // rmdir works because no backup has been made yet and the folder is empty.
    QDir().rmdir(folder.path());
    platform::write_file(folder.path(), "a file in its place");

    const QString cause = "Cannot create the folder " + folder.path();
    EXPECT_EQ(back_up(), (Outcome{false, "Invoices_history.db: " + cause + "\nDental_inv.db: " + cause}));
    // The cause is repeated for both databases in the message, but printed as a single line.
    EXPECT_THAT(printed, testing::SizeIs(1));
    EXPECT_THROW(strongbox::get_available_backups(Database::History), platform::Error);
}

TEST_F(Backups, ListsTheFilesOfOneDatabaseNewestDayFirst)
{
    // The day sets the modification time, which the label shows and which is independent of the
    // date in the name. It needs two digits, as the label does not pad it.
    const auto planted = [this](const QString& name, int day) {
        plant(name, QDateTime(QDate(2025, 3, day), QTime(9, 4)));
        return strongbox::BackupEntry{QString("%1 (2025-03-%2 09:04)").arg(name).arg(day),
                                      folder.filePath(name)};
    };
    const auto fifth = planted("Backup_Dental_inv_2025-03-05.db", 22);
    const auto seventh = planted("Backup_Dental_inv_2025-03-07.db", 21);
    const auto sixth = planted("Backup_Dental_inv_2025-03-06.db", 20);
    const auto other = planted("Backup_Invoices_history_2025-03-08.db", 20);
    folder.mkdir("Backup_Dental_inv_2025-03-09.db");

    // By modification time the order would be fifth, seventh, sixth; the date in the name decides
    // instead. The folder of 9 March is left out.
    EXPECT_THAT(strongbox::get_available_backups(Database::Directory), ElementsAre(seventh, sixth, fifth));
    EXPECT_THAT(strongbox::get_available_backups(Database::History), ElementsAre(other));
}

TEST_F(Backups, RestoreLeavesExactlyTheBackupWhateverStateTheDatabaseWasIn)
{
    back_up();
    // The restored database must be writable even though the backup it comes from is not, as
    // checked below.
    QFile::setPermissions(history_backup, QFile::ReadOwner);
    const std::vector<std::function<void()>> mishaps{
        [] {},
        [this] { platform::write_file(history, QByteArray(8192, 'x')); },
        [this] { QFile::resize(history, 5000); },
        [this] { QFile::remove(history); },
    };
    for (const auto& mishap : mishaps) {
        // Leaves a log beside the database before each mishap. If it survived the restore, SQLite
        // could apply it to the restored file and bring back the later note.
        add_note_to_the_log(history, "after the backup");
        mishap();

        ASSERT_EQ(restore_history(), (Outcome{true, ""}));

        EXPECT_THAT(base_files(), ElementsAre("Dental_inv.db", "Invoices_history.db"));
        EXPECT_TRUE(platform::read_file(history) == platform::read_file(history_backup));
        EXPECT_EQ(QFileInfo(history).lastModified(), config::now());
        EXPECT_TRUE(QFile::permissions(history).testFlag(QFile::WriteOwner));
        // Reading the notes opens the database and may touch its files, so this comes after the
        // checks on names, bytes and time.
        EXPECT_THAT(notes_in(history), ElementsAre("invoice"));
    }
    EXPECT_THAT(notes_in(directory), ElementsAre("clinic"));
}

TEST_F(Backups, RestoreRefusesWhatIsNoSoundDatabase)
{
    back_up();
    const QByteArray sound = platform::read_file(history_backup);
    add_note_to_the_log(history, "logged");
    const QStringList files_before = base_files();

    // From obvious to subtle: an empty file, plain text, the first 8192 bytes, a file 100 bytes
    // short, and one of full length with eight bytes overwritten at offset 4096.
    for (const QByteArray& content : {QByteArray(), QByteArray("junk"), sound.left(8192), sound.chopped(100),
                                      QByteArray(sound).replace(4096, 8, "damaged!")}) {
        platform::write_file(history_backup, content);
        const Outcome outcome = restore_history();
        EXPECT_FALSE(outcome.success || outcome.message.isEmpty()) << content.size();
    }
    QFile::remove(history_backup);
    EXPECT_FALSE(restore_history().success);

    // A refusal must leave the current database with its log and add no temporary file. The names
    // are compared before notes_in() opens the database, which could change them.
    EXPECT_EQ(base_files(), files_before);
    EXPECT_THAT(notes_in(history), ElementsAre("invoice", "logged"));
}

TEST_F(Backups, AnInterruptedRestoreLosesNothing)
{
    back_up();
    // With the first limit the backup cannot be copied; with the second the log cannot be written back.
    for (const rlim_t room : {kRoomForTheDirectoryOnly, rlim_t{400'000}}) {
        // Larger than the 400'000 bytes of the second limit, while the backup itself fits below
        // it. That round thus gets past the copy and fails at the log.
        const QString long_note(500'000, u'0');
        add_note_to_the_log(history, long_note);
        {
            // Each limit is tried twice: here the write fails and the restore can tidy up, below
            // the process is killed and cannot.
            const support::FullDisk full(room);
            EXPECT_FALSE(restore_history().success);
        }
        EXPECT_EXIT((die_when_a_file_reaches(room), restore_history()), testing::KilledBySignal(SIGKILL), "");

        // EXPECT_TRUE rather than EXPECT_EQ keeps half a million characters out of a failure
        // message.
        EXPECT_TRUE(notes_in(history) == QStringList({"invoice", long_note}));
        EXPECT_TRUE(restore_history().success);
        EXPECT_THAT(base_files(), ElementsAre("Dental_inv.db", "Invoices_history.db"));
    }
}

TEST_F(Backups, RestoreRefusesADatabaseThatIsOpenElsewhere)
{
    back_up();
    {
        database::Connection other(history);
        other.run("INSERT INTO notes VALUES ('before')");
        EXPECT_EQ(restore_history(), (Outcome{false, "database is locked"}));
        // The refused restore must leave the other connection working on the same file, so that
        // this note ends up beside the earlier ones.
        other.run("INSERT INTO notes VALUES ('after')");
    }
    EXPECT_THAT(notes_in(history), ElementsAre("invoice", "before", "after"));
}

} // namespace
