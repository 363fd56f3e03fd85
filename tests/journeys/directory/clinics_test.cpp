/*
 * Adds, renames and deletes clinics through the dialogs of the catalogue editor and checks both
 * the controls and the tables in the directory database. A clinic is a table whose name has
 * underscores where the user typed spaces, so the tests concentrate on names: quotes and SQL in
 * them, blank and reserved ones, and names that differ only in case. The counter `reloads` tells
 * how often a change was passed on; refused or failed changes must leave it at 0.
 */
#include "editor.h"

namespace {

using support::directory_sql;
using testing::ElementsAre;

class Clinics : public Editor {
protected:
    Clinics()
    {
        support::seed_profile();
        support::seed_clinic("Smile Dent");
    }

    // Without ORDER BY the names come as SQLite has them listed, here the profile's table first
    // and the added clinic last.
    static QStringList tables()
    {
        return directory_sql("SELECT name FROM sqlite_master WHERE type = 'table'");
    }

    // Expects the rename dialog to be open already.
    void rename_to(const QString& name)
    {
        driver.fill("name_in", name);
        driver.click("rename_btn");
    }
};

TEST_F(Clinics, AClinicIsAddedRenamedAndDeletedWhateverItsName)
{
    open_catalogue();
    // The outer spaces are cut off and each inner one becomes an underscore, so the two before
    // My_Info give two. That table is still listed, which shows that the quote did not end the
    // name early.
    add_clinic(R"( A"; DROP TABLE  My_Info;-- )");
    EXPECT_THAT(tables(), ElementsAre("My_Info", "Smile_Dent", R"(A";_DROP_TABLE__My_Info;--)"));
    // The title turns every underscore back into a space, even the one that was typed.
    EXPECT_EQ(driver.text("clinic_title"), R"(Clinic: A"; DROP TABLE  My Info;--)");
    EXPECT_THAT(driver.texts("data_table/row"), ElementsAre("0"));

    driver.click("rename_clinic_btn");
    screenshots("rename");
    rename_to("[Нова] 'клініка'");
    EXPECT_THAT(driver.options("clinic_dropdown"),
                ElementsAre("⚙️ LAB INFO", "🏢 Smile Dent", "🏢 [Нова] 'клініка'"));
    EXPECT_TRUE(driver.shows("profile_tab"));

    driver.choose("clinic_dropdown", "🏢 [Нова] 'клініка'");
    driver.click("delete_clinic_btn");
    EXPECT_THAT(driver.texts("delete_dlg"),
                testing::Contains("Delete clinic '[Нова] 'клініка''? This cannot be undone."));
    screenshots("delete");
    // The second click must not delete anything more. Adding, renaming and deleting make the three
    // reloads below.
    driver.double_click("accept_btn");
    EXPECT_THAT(tables(), ElementsAre("My_Info", "Smile_Dent"));
    EXPECT_EQ(driver.text("clinic_dropdown"), "⚙️ LAB INFO");
    EXPECT_EQ(reloads, 3);
}

TEST_F(Clinics, ReservedAndBlankNamesAreRefusedByBothDialogs)
{
    open_clinic("Smile Dent");
    const std::array<QString, 3> dialogs[] = {{"add_clinic_btn", "name_input", "create_btn"},
                                              {"rename_clinic_btn", "name_in", "rename_btn"}};
    for (const auto& [opener, field, button] : dialogs) {
        driver.click(opener);
        // Tried before the reserved names, while no error is showing yet. An underscore stands for
        // a space, so "_" is blank as well, and the dialog simply stays open.
        for (const QString name : {"", "  ", "_"}) {
            driver.fill(field, name);
            driver.click(button);
            EXPECT_FALSE(driver.shows("prompt_error"));
        }
        // Compared without regard to case, and with spaces as underscores: "my info" means
        // My_Info, and "SQLite master" means SQLite's own table.
        for (const QString name : {"my info", "Tech Processes", "HISTORY", "Invoices", "invoice items",
                                   "Internal_Numbers", "outlays", "SQLite master"}) {
            driver.fill(field, name);
            driver.click(button);
            EXPECT_EQ(driver.text("prompt_error"), "Error: '" + name + "'. This name is reserved.");
        }
        screenshots(button + "_refused");
        driver.click("cancel_btn");
    }
    EXPECT_THAT(tables(), ElementsAre("My_Info", "Smile_Dent"));
    EXPECT_EQ(reloads, 0);
}

TEST_F(Clinics, AnExistingNameInAnotherCaseOpensThatClinic)
{
    open_catalogue();
    add_clinic("smile dent");

    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("⚙️ LAB INFO", "🏢 Smile Dent"));
    EXPECT_EQ(driver.text("clinic_dropdown"), "🏢 Smile Dent");
    // The price list of the existing clinic is shown, not an empty new one.
    EXPECT_EQ(driver.text(cell(0, 0)), "Crown");
}

TEST_F(Clinics, AFailedChangeIsShownAndCanBeTriedAgain)
{
    support::seed_clinic("Other");
    // SQLite keeps tables and indexes in one set of names, so creating the clinic "Taken" fails in
    // the database, past the checks of the dialog.
    directory_sql("CREATE INDEX Taken ON Other (id)");
    open_clinic("Smile Dent");

    add_clinic("Taken");
    EXPECT_EQ(driver.text("prompt_error"), "Error: there is already an index named Taken");
    // The button has its label back, ready for another try.
    EXPECT_EQ(driver.text("create_btn"), "Create");
    driver.click("cancel_btn");

    driver.click("rename_clinic_btn");
    // Adding a known name opens that clinic, but renaming to one is an error, again whatever the
    // case.
    rename_to("other");
    EXPECT_TRUE(driver.text("prompt_error").startsWith("Error: there is already another table"));
    driver.click("cancel_btn");

    // Removed behind the editor's back: it still shows the clinic, so the deletion fails in
    // SQLite.
    directory_sql("DROP TABLE Smile_Dent");
    driver.click("delete_clinic_btn");
    driver.click("accept_btn");
    EXPECT_EQ(driver.snack(), "Error: no such table: Smile_Dent");
    EXPECT_EQ(driver.snack_color(), driver.palette("red"));
    EXPECT_EQ(reloads, 0);
}

TEST_F(Clinics, AClinicIsStillAddedWhenItsDialogIsClosedMeanwhile)
{
    open_catalogue();
    driver.click("add_clinic_btn");
    // Goes to whatever has the focus, so the dialog must open with its name field ready for
    // typing.
    driver.type("Slow");
    {
        // Writing is blocked until the end of this block, so the second click and the cancelling
        // surely arrive before the clinic exists. One reload at the end means that it was added
        // once.
        const auto held = hold_writes();
        driver.click_without_waiting("create_btn");
        driver.click_without_waiting("create_btn");
        driver.click_without_waiting("cancel_btn");
    }
    driver.settle();

    EXPECT_EQ(driver.text("clinic_title"), "Clinic: Slow");
    EXPECT_EQ(reloads, 1);
}

} // namespace
