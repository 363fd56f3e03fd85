#include "app/app.h"
#include "platform/files.h"
#include "program/program.h"

#include <QQuickWindow>

namespace {

using StartUp = support::ProgramJourney;

TEST_F(StartUp, ADamagedHistoryIsReportedAndThePageComesAllTheSame)
{
    platform::write_file(config::paths().DB_HISTORY_PATH, QByteArray(4096, 'x'));
    start();

    EXPECT_EQ(driver.snack(), page.t("system_error") + ": file is not a database");
    driver.click("lbl_backup");
    EXPECT_EQ(page.route(), "/backup");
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
