#include "app/app.h"
#include "platform/files.h"
#include "program/program.h"
#include "strongbox/backups.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QDir>
#include <QQuickWindow>

namespace {

using StartUp = support::ProgramJourney;

TEST_F(StartUp, TheFirstStartShowsTheLoaderAndThenAnEmptyPage)
{
    const QString old_pdf = config::get_temp_pdf_path("1");
    platform::write_file(old_pdf, "old");
    app::main(page);
    driver.wait_until("the backup",
                      [this] { return QDir(lab.path("Backups")).count() > 2 && page.is_idle(); });
    EXPECT_EQ(driver.text("loading_text"), "Getting ready...");
    driver.screenshot("loader");

    EXPECT_EQ(driver.text("clinic_dropdown"), "No clinics found");
    EXPECT_EQ(driver.text("address_display"), "Address: ");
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
    strongbox::manage_backups();
    lab.set_now(config::now().addDays(1));
    platform::write_file(config::paths().DB_HISTORY_PATH, QByteArray(4096, 'x'));
    start();

    EXPECT_EQ(driver.snack(), page.t("system_error") + ": file is not a database");
    driver.click("lbl_backup");
    const QStringList backups = driver.options("dd_history");
    ASSERT_EQ(backups.size(), 1);
    driver.choose("dd_history", backups.first());
    driver.click("history_row/restore_btn");
    driver.click("restore_dlg/accept_btn");
    EXPECT_THAT(support::history_sql("SELECT total FROM invoices"), testing::ElementsAre("340.0"));
}

TEST_F(StartUp, MakesTheDaysBackups)
{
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

} // namespace
