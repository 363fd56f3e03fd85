/*
 * Drives the backup page: choosing a local or a cloud folder, listing the backups there and
 * restoring one. The drive is simulated by two members that the program asks through its
 * environment, so a test can mount it while the page is open. Restores are tested from a backup
 * older than the data, so that counting invoices and looking for a clinic tells which database was
 * replaced. The last tests start the whole program with settings files in odd states.
 */
#include "database/connection.h"
#include "platform/files.h"
#include "program/program.h"
#include "strongbox/backups.h"
#include "strongbox/location.h"
#include "support/journey.h"
#include "support/seed.h"
#include "support/sql.h"
#include "vault/vault.h"

#include <QDir>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace {

using strongbox::BackupMode;
using testing::ElementsAre;
using testing::IsEmpty;

// The laboratory's clock stands at this day and time, which gives the file its name and the entry
// its time.
constexpr auto kTodaysHistory = "Backup_Invoices_history_2026-03-05.db (2026-03-05 14:30)";
constexpr auto kTodaysClinics = "Backup_Dental_inv_2026-03-05.db (2026-03-05 14:30)";

/// A laboratory with one invoice, and a drive "My Drive" that is not mounted yet.
class Vault : public support::Journey {
protected:
    // The functions capture the fixture and read its members when called, so a later change takes
    // effect at once. The members are set up only after the base class, so the functions must not
    // be called while that is being constructed.
    Vault()
        : Journey([this](config::Environment& environment) {
            environment.deployment.gdrive_download_url = "https://drive.test/download";
            environment.find_gdrive_root = [this] { return gdrive_root; };
            environment.has_gdrive_client = [this] { return has_gdrive_client; };
        })
    {
        support::seed_profile();
        support::seed_clinic();
        support::seed_invoice();
        // The folder exists from the start, but the program can't find it until mount_drive()
        // gives away the drive's root.
        QDir().mkpath(cloud_folder);
    }

    void mount_drive() { gdrive_root = lab.scratch("drive"); }

    /// Presses a button of Qt's own folder picker, which has no names for them.
    void answer_picker(const QString& caption)
    {
        for (QQuickItem* button : page.window().findChildren<QQuickItem*>()) {
            // The driver finds items by their object name, so the button with this caption is
            // given one. The caption must be in the language that the picker shows.
            if (button->inherits("QQuickButton") && button->property("text") == caption)
                button->setObjectName("picker_answer");
        }
        driver.click("picker_answer");
    }

    void pick_cloud_folder()
    {
        // The first folder in the list, and on this drive the only one.
        driver.click("folderDialogDelegate0");
        answer_picker(page.t("ok"));
    }

    void expect_location(const char* radio, const QString& folder)
    {
        // Looks at both radio buttons, so one that stays selected beside the right one is found as
        // well.
        for (const QString name : {"local", "cloud"})
            EXPECT_EQ(driver.property("radio_group/" + name, "selected").toBool(), name == radio);
        EXPECT_EQ(driver.text("path_label"), "Current path: " + folder);
    }

    void expect_error(const QString& part)
    {
        // The prefix is the English one. The test in Ukrainian makes its own check.
        EXPECT_TRUE(driver.snack().startsWith("Error: ") && driver.snack().contains(part))
            << driver.snack().toStdString();
        EXPECT_EQ(driver.snack_color(), driver.palette("red600"));
    }

    /// Backs up, adds an invoice and a clinic, and opens the page.
    void open_after_changes()
    {
        // The backup has to come first: it holds one invoice and no clinic "Later", while the
        // databases then hold two and that clinic.
        strongbox::manage_backups();
        support::seed_invoice();
        support::seed_clinic("Later");
        open(vault::get_vault);
        driver.choose("dd_history", kTodaysHistory);
        driver.choose("dd_clinics", kTodaysClinics);
    }

    static qsizetype invoices() { return support::history_sql("SELECT id FROM invoices").size(); }
    static bool has_later_clinic()
    {
        // The clinic directory has a table for each clinic, named after it.
        return !support::directory_sql("SELECT 1 FROM sqlite_master WHERE name = 'Later'").isEmpty();
    }

    // Empty while no drive is mounted.
    std::optional<QString> gdrive_root;
    // A client without a mounted drive still lets the folder picker open, instead of the dialog
    // that offers the download.
    bool has_gdrive_client = false;
    // Letters outside ASCII, a space, # and % have a meaning or need escaping in a URL, so a path
    // that is converted carelessly doesn't come through.
    const QString cloud_folder = lab.scratch("drive/Мій диск #1 100%");
};

TEST_F(Vault, ListsEachDatabasesBackupsAndLeadsBack)
{
    strongbox::manage_backups();
    // Another day gives the second backup a name of its own, so two are listed, the newer one
    // first.
    lab.set_now({QDate(2026, 3, 6), QTime(9, 5)});
    strongbox::manage_backups();
    open(vault::get_vault);

    expect_location("local", lab.path("Backups"));
    EXPECT_THAT(driver.options("dd_history"),
                ElementsAre("Backup_Invoices_history_2026-03-06.db (2026-03-06 09:05)", kTodaysHistory));
    EXPECT_THAT(driver.options("dd_clinics"),
                ElementsAre("Backup_Dental_inv_2026-03-06.db (2026-03-06 09:05)", kTodaysClinics));
    screenshots("vault");

    driver.click("history_row/restore_btn");
    EXPECT_FALSE(driver.shows("restore_dlg")) << "nothing is chosen";

    // Counts the changes of route, as a second one would not show in the route itself.
    const QSignalSpy routes(&page, &ui::Page::route_changed);
    driver.click("back_btn");
    EXPECT_EQ(routes.size(), 1);
    EXPECT_EQ(page.route(), "/");
}

TEST_F(Vault, MovesToACloudFolderAndBack)
{
    mount_drive();
    open(vault::get_vault);
    driver.click("cloud");
    driver.find("folderDialogDelegate0");
    screenshots("vault_picker");
    pick_cloud_folder();

    EXPECT_EQ(driver.snack(), "Storage path updated!");
    EXPECT_EQ(driver.snack_color(), driver.palette("green600"));
    expect_location("cloud", cloud_folder);
    // Choosing the folder backs up both databases into it at once.
    EXPECT_EQ(QDir(cloud_folder).entryList(QDir::Files).size(), 2);

    // A new page has to read the location from what was stored.
    open(vault::get_vault);
    expect_location("cloud", cloud_folder);
    driver.choose("dd_history", kTodaysHistory);

    driver.click("local");
    expect_location("local", lab.path("Backups"));
    EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Local);
    // The local folder has no backups yet. The choice made in the cloud's list must go with that
    // list.
    EXPECT_THAT(driver.options("dd_history"), IsEmpty()) << "going back copies nothing";
    EXPECT_EQ(driver.text("dd_history"), "");
}

// The button, Escape and a click outside are three ways to leave the picker, and after each the
// page must show the local folder again.
TEST_F(Vault, ACancelledPickStoresNothing)
{
    has_gdrive_client = true;
    open(vault::get_vault);

    driver.click("cloud");
    screenshots("vault_picker_without_drive");
    // This caption is the picker's own.
    answer_picker("Cancel");
    expect_location("local", lab.path("Backups"));

    driver.click("cloud");
    driver.press(Qt::Key_Escape);
    expect_location("local", lab.path("Backups"));

    driver.click("cloud");
    driver.click_outside_dialog();
    expect_location("local", lab.path("Backups"));
    // Not even the unchanged location may be written.
    EXPECT_FALSE(QFile::exists(config::paths().SETTINGS_FILE));
}

TEST_F(Vault, WaitsForGoogleDriveToBeInstalled)
{
    open(vault::get_vault);
    driver.click("cloud");
    driver.click("gdrive_dlg/cancel_btn");
    expect_location("local", lab.path("Backups"));

    driver.click("cloud");
    driver.click_outside_dialog();
    expect_location("local", lab.path("Backups"));

    driver.click("cloud");
    // Two quick clicks open the download page once.
    driver.double_click("download_btn");
    EXPECT_THAT(lab.opened(), ElementsAre("https://drive.test/download"));
    driver.click("check_again_btn");
    EXPECT_EQ(driver.snack(), "Google Drive Not Found");
    screenshots("vault_gdrive");

    // Mounted while the dialog is open, so the next check finds the drive and goes on to the
    // picker.
    mount_drive();
    driver.click("check_again_btn");
    EXPECT_FALSE(driver.shows("gdrive_dlg"));
    pick_cloud_folder();
    expect_location("cloud", cloud_folder);
}

TEST_F(Vault, ShowsWhatIsStoredWhenTheChoiceCannotBeWritten)
{
    mount_drive();
    // A folder with the name of the settings file makes writing that file fail.
    QDir().mkdir(config::paths().SETTINGS_FILE);
    open(vault::get_vault);
    driver.click("cloud");
    pick_cloud_folder();

    expect_error("backup_settings.json");
    expect_location("local", lab.path("Backups"));
}

TEST_F(Vault, ReportsCopiesThatFailedInTheNewFolder)
{
    mount_drive();
    // A folder in the place of the clinics' partial copy makes that copy fail. The history's copy
    // and the move to the new folder must succeed all the same.
    QDir().mkdir(cloud_folder + "/Backup_Dental_inv.part");
    open(vault::get_vault);
    driver.click("cloud");
    pick_cloud_folder();

    expect_error("Dental_inv.db");
    expect_location("cloud", cloud_folder);
    EXPECT_THAT(driver.options("dd_history"), ElementsAre(kTodaysHistory));
}

TEST_F(Vault, OpensEvenWhenNoBackupFolderCanBeMade)
{
    // This folder is never made, as if its drive had been taken out.
    strongbox::set_backup_path(lab.scratch("unplugged"), BackupMode::Cloud);
    // A file where the local folder should be, so the fallback can't be made either. The page must
    // open with the error, keep the cloud choice and show the local path.
    platform::write_file(lab.path("Backups"), "in the way");
    open(vault::get_vault);

    expect_error(lab.path("Backups"));
    expect_location("cloud", lab.path("Backups"));
}

TEST_F(Vault, RestoresTheHistoryOnlyOnceConfirmedAndThenCloses)
{
    open_after_changes();
    driver.click("history_row/restore_btn");
    driver.click("restore_dlg/cancel_btn");
    EXPECT_EQ(invoices(), 2);

    driver.click("history_row/restore_btn");
    // The second click must not start another restore.
    driver.double_click("restore_dlg/accept_btn");
    EXPECT_EQ(invoices(), 1);
    // Each database is restored alone. The clinic added after the backup is still there.
    EXPECT_TRUE(has_later_clinic());
    EXPECT_EQ(driver.text("success_dlg/dialog_title"), "Restart Required");
    screenshots("vault_restored");

    EXPECT_TRUE(page.window().isVisible());
    // The program can't go on with the replaced database, so accepting the dialog closes the
    // window.
    driver.click("success_dlg/accept_btn");
    EXPECT_FALSE(page.window().isVisible());
}

TEST_F(Vault, NothingLeadsPastARunningOrFinishedRestore)
{
    open_after_changes();
    const QSignalSpy ways_back(&page, &ui::Page::back_requested);
    driver.click("clinics_row/restore_btn");
    {
        // Holds the restore at the clinic database, so the clicks on cancel and back fall into its
        // running time. The block ends before settle(), which needs the lock to be free.
        const auto lock = database::lock_database(config::paths().DB_PATH);
        driver.click_without_waiting("restore_dlg/accept_btn");
        driver.click_without_waiting("restore_dlg/cancel_btn");
        driver.click_without_waiting("back_btn");
        EXPECT_TRUE(driver.shows("restore_dlg"));
    }
    driver.settle();
    EXPECT_FALSE(has_later_clinic());
    // The clinics were restored, so the history keeps its two invoices.
    EXPECT_EQ(invoices(), 2);

    // The usual key for going back must not even ask for it once the restore is done.
    driver.press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_THAT(ways_back, IsEmpty());
    // Escape on the last dialog closes the program, just as its button does.
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(page.window().isVisible());
}

TEST_F(Vault, WorkBegunBeforeARestoreNeverWritesToTheRestoredDatabase)
{
    open_after_changes();
    driver.click("history_row/restore_btn");

    // In two steps, as an invoice is first mailed and then marked as sent.
    const auto slow_server = std::make_shared<QSemaphore>();
    const auto write = [this] {
        page.in_background(
            &page, [] { support::seed_invoice(); }, [] {});
    };
    // The first step waits for the semaphore, and the second, which writes an invoice, is begun
    // when the first has ended. The restore has to wait for both.
    page.in_background(
        &page, [slow_server] { slow_server->acquire(); }, write);
    {
        // Releases the first step at the end of the block, however it is left, so that settle()
        // can come to an end.
        const QSemaphoreReleaser answer(*slow_server);
        driver.click_without_waiting("restore_dlg/accept_btn");
        // The restore must not finish while the earlier work is held up. 300 ms give it the time
        // to do so wrongly.
        EXPECT_FALSE(QTest::qWaitFor([this] { return driver.shows("success_dlg"); }, 300));
    }
    driver.settle();

    EXPECT_TRUE(driver.shows("success_dlg"));
    // The late invoice would make this 2 if it had reached the restored history.
    EXPECT_EQ(invoices(), 1);
}

TEST_F(Vault, ABackupThatIsNoDatabaseChangesNothing)
{
    support::seed_profile({{database::ProfileField::Language, "uk"}});
    open_after_changes();
    // Written after the backup was chosen. The name stays the same, so the page still offers it
    // and the restore has to notice the content.
    platform::write_file(lab.path("Backups/Backup_Invoices_history_2026-03-05.db"), "junk");
    screenshots("vault");
    driver.click("cloud");
    screenshots("vault_gdrive");
    driver.click("cancel_btn");

    driver.click("history_row/restore_btn");
    screenshots("vault_confirm");
    driver.click("restore_dlg/accept_btn");

    EXPECT_TRUE(driver.snack().startsWith("Помилка: ")) << driver.snack().toStdString();
    EXPECT_FALSE(driver.shows("restore_dlg") || driver.shows("success_dlg"));
    // The choice stays after the failure, and the history keeps both invoices.
    EXPECT_EQ(driver.text("dd_history"), kTodaysHistory);
    EXPECT_EQ(invoices(), 2);
}

/// A settings file that once stopped the program or lost a member, the folder that it gives, and what it
/// holds once a folder on the drive has been chosen.
struct OldSettings {
    // Bytes and not text, as one of the files is not valid UTF-8.
    QByteArray content;
    // Relative to the scratch folder, in which the laboratory's own folder is "lab".
    const char* folder;
    // The whole expected file, with a placeholder for the folder, whose path is known only when
    // the test runs.
    QString chosen;
};

// GoogleTest finds this by its name and shows the file's content when a case fails.
void PrintTo(const OldSettings& settings, std::ostream* out)
{
    *out << settings.content.toStdString();
}

class StartedWithSettings : public Vault, public testing::WithParamInterface<OldSettings> {};

TEST_P(StartedWithSettings, ReachesTheInvoicePageAndThenAChoiceKeepsTheOtherMembers)
{
    // The target of the relative path in the last case. It lies beside the laboratory's folder,
    // from which that path starts.
    QDir().mkdir(lab.scratch("outside"));
    // Must be in place before the program starts, as the start is what such a file once stopped.
    platform::write_file(config::paths().SETTINGS_FILE, GetParam().content);
    mount_drive();
    support::start_program(page, driver);
    EXPECT_TRUE(page.window().isVisible());

    driver.click("lbl_backup");
    const QString folder = lab.scratch(GetParam().folder);
    expect_location("local", folder);
    EXPECT_EQ(QDir(folder).entryList({"Backup_*"}, QDir::Files).size(), 2) << "the day's backups go there";

    driver.click("cloud");
    pick_cloud_folder();
    expect_location("cloud", cloud_folder);
    // The file holds letters outside ASCII as escapes, so the expected text has them too. The raw
    // string keeps the backslashes.
    const QString stored_folder =
        '"' + lab.scratch("drive/") + R"(\u041c\u0456\u0439 \u0434\u0438\u0441\u043a #1 100%")";
    EXPECT_EQ(platform::read_file(config::paths().SETTINGS_FILE),
              QString(GetParam().chosen).replace("<folder>", stored_folder));
    EXPECT_EQ(strongbox::get_backup_path(), cloud_folder);
    EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Cloud);
}

// The first two files break JSON's rules for escapes and the third has a byte that is not UTF-8.
// They count as no settings: the local folder is used, even where the mode says cloud, and nothing
// of them is kept. The last one is valid but has no mode, so its folder is used as a local one and
// its member "n" stays.
INSTANTIATE_TEST_SUITE_P(
    Vault, StartedWithSettings,
    testing::Values(
        OldSettings{"{\":\\\n\":\"\"}", "lab/Backups", R"({"backup_path": <folder>, "mode": "cloud"})"},
        OldSettings{"{\"\":\"\\\n\"}", "lab/Backups", R"({"backup_path": <folder>, "mode": "cloud"})"},
        OldSettings{"{\"note\": \"caf\xE9\", \"mode\": \"cloud\"}", "lab/Backups",
                    R"({"backup_path": <folder>, "mode": "cloud"})"},
        OldSettings{R"({"backup_path": "../outside", "n": 1})", "outside",
                    R"({"backup_path": <folder>, "n": 1, "mode": "cloud"})"}));

} // namespace
