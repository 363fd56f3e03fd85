/*
 * Tests the profile tab, where a field is edited in a dialog and stored as soon as that dialog is
 * saved, apart from the header's save button. The tests edit through the driver and read My_Info
 * back by SQL, or through the database functions for the sealed password. Several change the
 * database, the key folder or the database file behind the program's back, to show that a save
 * touches its own field and that failures leave stored data as it was.
 */
#include "database/password.h"
#include "editor.h"
#include "platform/files.h"

#include <QDir>
#include <QQuickWindow>

namespace {

using support::directory_sql;
using testing::ElementsAre;

using ProfileTab = Editor;

// Gives the password as it is stored, still sealed; open_password() is needed to read it.
QString stored_password()
{
    return database::get_my_info().password.stored;
}

/// The messages of the snack bar that the window draws while `action` runs, each once.
QStringList snacks_drawn(support::Driver& driver, ui::Page& page, const std::function<void()>& action)
{
    QStringList drawn;
    const QMetaObject::Connection frames =
        QObject::connect(&page.window(), &QQuickWindow::afterAnimating, &page, [&] {
            // Looked up anew on each frame, since the snack bar may not exist yet or may have been
            // replaced.
            const auto* snack_bar = page.window().findChild<QObject*>("snack_bar");
            const QString text = snack_bar && snack_bar->property("visible").toBool()
                                     ? snack_bar->property("text").toString()
                                     : QString();
            // Compares with the last message alone, so frames showing A, A, B, A give A, B, A.
            if (!text.isEmpty() && (drawn.isEmpty() || drawn.last() != text))
                drawn << text;
        });
    action();
    // Messages may come from work that outlasts the action, so the frames are watched until the
    // program has settled.
    driver.settle();
    // The handler refers to the local `drawn`, so it must be gone before the function returns.
    QObject::disconnect(frames);
    return drawn;
}

TEST_F(ProfileTab, AFieldIsStoredAtOnceWithTheDefaultsOfTheOthers)
{
    open_catalogue();
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("⚙️ LAB INFO"));
    EXPECT_EQ(driver.text("password_row/value"), "Not specified");
    screenshots("profile_empty");

    // The leading blank and the markup must come back as typed, neither trimmed nor drawn as bold.
    edit_profile("name_row", " Зуб & <b>Co</b>");

    EXPECT_EQ(driver.text("name_row/value"), " Зуб & <b>Co</b>");
    EXPECT_EQ(driver.snack(), "✅ Laboratory Name saved!");
    EXPECT_EQ(reloads, 1);
    // One saved field creates the whole row: the phone is empty, while server, port and language
    // get defaults.
    EXPECT_THAT(
        directory_sql(R"(SELECT "My Name", "My Phone", smtp_server, smtp_port, language FROM My_Info)"),
        ElementsAre(" Зуб & <b>Co</b>||smtp.gmail.test|465|en"));
}

TEST_F(ProfileTab, TheSavedFieldIsConfirmedUntilTheInvoicePageHasReadIt)
{
    start();
    driver.click("lbl_db");
    driver.click("technicians_row");
    driver.fill("edit_field", " Olha,, Ivan ,");

    // The confirmation has to be drawn before the reload's message takes its place. Checking the
    // snack bar once at the end would miss it.
    EXPECT_THAT(snacks_drawn(driver, page, [this] { driver.click("save_btn"); }),
                ElementsAre("✅ Comma separated (e.g. John, Peter) saved!", "Database reloaded!"));
    EXPECT_EQ(driver.text("technicians_row/value"), " Olha,, Ivan ,");
    driver.click("back_btn");
    // The field keeps the text as typed; the names are split at the commas, trimmed, and empty
    // ones dropped when the list is built.
    EXPECT_THAT(driver.options("technician_dropdown"),
                ElementsAre("Not specified", "🛠 Distribute work...", "Olha", "Ivan"));
}

TEST_F(ProfileTab, AFieldsDialogKeepsWhatWasImportedWhileItWasOpen)
{
    support::seed_profile();
    open_catalogue();
    driver.click("phone_row");
    // Changes another field while the dialog is open. A save that wrote back the profile read on
    // opening would undo it.
    directory_sql(R"(UPDATE My_Info SET "My Name" = 'Imported Lab')");
    driver.fill("edit_field", "555");
    driver.click("save_btn");

    EXPECT_THAT(directory_sql(R"(SELECT "My Name", "My Phone" FROM My_Info)"),
                ElementsAre("Imported Lab|555"));
}

TEST_F(ProfileTab, TheHeadersSaveStoresAFirstProfile)
{
    open_catalogue();
    // Nothing has been edited and no profile is stored, so this save has to create the row from
    // the defaults. It also closes the editor.
    driver.click("btn_save");

    EXPECT_THAT(directory_sql("SELECT smtp_port FROM My_Info"), ElementsAre("465"));
    EXPECT_EQ(driver.snack(), "✅ All changes saved successfully!");
    EXPECT_FALSE(driver.shows("profile_tab"));
}

TEST_F(ProfileTab, TheSecondHalfOfADoubleClickPressesNothingThatTheFirstUncovered)
{
    start();
    driver.click("lbl_db");
    driver.click("phone_row");
    // The second press comes once the first has taken effect, so it lands on whatever the closing
    // dialog has uncovered.
    driver.slow_double_click("save_btn");
    EXPECT_FALSE(driver.shows("edit_dlg"));

    driver.click("back_btn");
    // The first round enters the editor and the second leaves it by saving. Both must change the
    // route, and the second press must open no dialog on the new page.
    for (const QString button : {"lbl_db", "btn_save"}) {
        const QString route = page.route();
        driver.slow_double_click(button);
        EXPECT_NE(page.route(), route);
        EXPECT_FALSE(driver.shows("dialog_title"));
    }
}

TEST_F(ProfileTab, ThePasswordIsOpenedForItsDialogAndStaysSealed)
{
    support::seed_profile({{database::ProfileField::Language, "uk"}});
    open_catalogue();
    EXPECT_EQ(driver.text("password_row/value"), "********");
    screenshots("profile");

    driver.click("password_row");
    // The field's text is the opened password, while displayText, which is what is drawn, must
    // hide it.
    EXPECT_EQ(driver.property("edit_field", "text"), "secret");
    EXPECT_NE(driver.property("edit_field", "displayText"), "secret");
    screenshots("password");
    driver.fill("edit_field", "новий пароль");
    driver.click("save_btn");
    // The header's save writes the profile too, and must not store the opened password in place of
    // the sealed one.
    driver.click("btn_save");

    EXPECT_TRUE(database::is_sealed({stored_password()}));
    EXPECT_EQ(database::open_password({stored_password()}), "новий пароль");
}

TEST_F(ProfileTab, APasswordWithoutItsKeyIsKeptUntilANewOneIsEntered)
{
    support::seed_profile();
    const QString sealed = stored_password();
    // Takes the key away with the settings folder; the sealed password stays in the database but
    // can no longer be opened.
    ASSERT_TRUE(QDir(config::environment().user_config_dir).removeRecursively());
    open_catalogue();

    edit_profile("phone_row", "555");
    driver.click("password_row");
    EXPECT_EQ(driver.text("edit_field"), "");
    // Saving the empty field must not be taken for a wish to erase the password.
    driver.click("save_btn");
    EXPECT_EQ(stored_password(), sealed);

    edit_profile("password_row", "fresh");
    EXPECT_EQ(database::open_password({stored_password()}), "fresh");
}

TEST_F(ProfileTab, AFailedFieldSaveIsShownAndItsTextIsNotStoredLater)
{
    support::seed_profile();
    // A profile is already seeded, so saving a field is an UPDATE and meets this trigger.
    refuse("UPDATE", "My_Info");
    open_catalogue();

    edit_profile("name_row", "Abandoned");
    EXPECT_EQ(driver.text("prompt_error"), "Error during save: refused");
    EXPECT_EQ(driver.text("edit_field"), "Abandoned");
    EXPECT_EQ(reloads, 0);

    driver.click("cancel_btn");
    directory_sql("DROP TRIGGER refusal");
    // Saving another field must not carry the cancelled name along, so "Bright Lab" from the seed
    // remains.
    edit_profile("phone_row", "1");
    EXPECT_THAT(directory_sql(R"(SELECT "My Name", "My Phone" FROM My_Info)"), ElementsAre("Bright Lab|1"));
}

TEST_F(ProfileTab, ADirectoryThatCannotBeReadLeavesTheWayBack)
{
    // These bytes are not an SQLite database, so reading fails. They are compared after the save,
    // which must not replace a file it could not read.
    const QByteArray damaged(4096, 'x');
    platform::write_file(config::paths().DB_PATH, damaged);

    open_catalogue();
    EXPECT_EQ(driver.text("main_container"), page.t("db_error"));

    driver.click("btn_save");
    EXPECT_EQ(driver.snack(), "❌ Error: " + page.t("db_error"));
    EXPECT_EQ(platform::read_file(config::paths().DB_PATH), damaged);
    driver.click("back_btn");
    EXPECT_FALSE(driver.shows("main_container"));
}

} // namespace
