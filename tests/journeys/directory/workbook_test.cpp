/*
 * Tests exporting the directory to an Excel workbook and importing it again. A real workbook is
 * prepared, changed and inspected by openpyxl scripts, while the driver presses the buttons and
 * reads the dialogs. An import brings the clinics in line with the sheets and calls the reload
 * callback, and an export does not. The tests cover the round trip, sheets that name the same
 * clinic, a failed import, and an import still running when its editor is left.
 */
#include "editor.h"
#include "support/workbook_peer.h"

#include <QFile>

namespace {

using testing::Contains;
using testing::ElementsAre;

class Workbook : public Editor {
protected:
    Workbook()
    {
        support::seed_profile();
        support::seed_clinic();
    }

    // Presses the button and agrees to the question. The result dialog stays open, so the caller
    // can read it and then has to close it with another "accept_btn".
    void run(const QString& button)
    {
        driver.click(button);
        screenshots(button + "_question");
        driver.click("accept_btn");
        screenshots(button + "_result");
    }
};

TEST_F(Workbook, WhatIsExportedAndEditedComesBackIntoTheTabs)
{
    support::openpyxl("save({'Notes': []})");
    ASSERT_TRUE(QFile::rename(config::paths().EXCEL_FILE_PATH, lab.path("Prices.xlsx")));
    // The configuration is loaded again after the rename, so that the workbook is found under its
    // new name; the question below must mention it.
    config::load(config::environment());
    open_clinic("Smile Clinic");

    driver.click("btn_export");
    EXPECT_TRUE(driver.text("confirm_dialog").contains("your 'Prices.xlsx' file"));
    // Goes through the question once without agreeing, then run() asks it again.
    driver.click("cancel_btn");
    run("btn_export");
    EXPECT_THAT(driver.texts("results_dialog"), Contains(page.t("export_formatting_hint")));
    driver.click("accept_btn");
    EXPECT_EQ(reloads, 0);

    // To the import a renamed sheet is a different clinic: "North Side" appears and "Smile Clinic"
    // is gone from the dropdown.
    support::openpyxl("book = load(); book['Smile Clinic'].title = 'North Side'; book.save(path)");
    run("btn_import");
    EXPECT_TRUE(driver.text("results_dialog").contains("North Side"));
    driver.click("accept_btn");
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("⚙️ LAB INFO", "🏢 North Side"));
    EXPECT_TRUE(driver.shows("profile_tab"));
    EXPECT_EQ(reloads, 1);
}

TEST_F(Workbook, ASheetNamedLikeAnEarlierOneIsReportedAndChangesNothing)
{
    // A blank and a "_" name one table, so each of the later sheets would write over the first one's.
    support::openpyxl(R"py(
        later = ['SMILE CLINIC', 'Smile_Clinic', 'smile_CLINIC']
        save({'My Info': [], 'Smile Clinic': [['Work', 'Unit Price'], ['Crown', 150]]}
             | {f'S{index}': [['Work', 'Unit Price'], ['Lost', 1]] for index in range(len(later))})
        rename_sheets(later)
    )py");
    open_clinic("Smile Clinic");

    run("btn_import");
    // Starts with the quote that closes the sheet's name, so it can be appended to each of the
    // three names.
    const QString same = "': This name means the same clinic as the sheet 'Smile Clinic', imported above.";
    EXPECT_TRUE(driver.text("results_dialog")
                    .contains("✅ Smile Clinic: 1 items imported.\n❌ Error in sheet 'SMILE CLINIC" + same
                              + "\n❌ Error in sheet 'Smile_Clinic" + same + "\n❌ Error in sheet 'smile_CLINIC"
                              + same));
    driver.click("accept_btn");
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("⚙️ LAB INFO", "🏢 Smile Clinic"));
    driver.choose("clinic_dropdown", "🏢 Smile Clinic");
    // The first sheet's row must have survived; the later sheets all carry 'Lost' at price 1.
    EXPECT_THAT(row_texts(0), testing::IsSupersetOf({"Crown", "150"}));
}

TEST_F(Workbook, AnEditComesBackThroughTheUsersOwnSheetOfTheClinic)
{
    // The second round writes the profile and the workbook anew, so it does not depend on what the
    // first one left.
    for (const QString language : {"en", "uk"}) {
        support::seed_profile({{database::ProfileField::Language, language}});
        support::openpyxl(R"py(
            save({'My Info': [['My Name'], ['Lab']], 'S0': [['Work', 'Unit Price'], ['Crown', 150]],
                  'Notes': [['mine']]})
            rename_sheets(['Smile_Clinic'])
        )py");
        open_catalogue();
        run("btn_import");
        driver.click("accept_btn");
        driver.choose("clinic_dropdown", "🏢 Smile Clinic");
        // The new price is what makes the trip: saved to the database, exported to the sheet, and
        // imported again.
        driver.fill(cell(0, 1), "175");
        driver.click("btn_save");
        open_catalogue();
        run("btn_export");
        driver.click("accept_btn");
        run("btn_import");

        EXPECT_THAT(driver.texts("results_dialog"),
                    Contains(page.t("import_myinfo_updated") + '\n'
                             + page.t("import_sheet_success", {{"sheet", "Smile_Clinic"}, {"count", "1"}})));
        driver.click("accept_btn");
        driver.choose("clinic_dropdown", "🏢 Smile Clinic");
        EXPECT_THAT(row_texts(0), testing::IsSupersetOf({"Crown", "175"}));
        // The export must have found the user's 'Smile_Clinic' for the clinic shown as "Smile
        // Clinic" instead of adding a second sheet, and must have left 'Notes' in place.
        EXPECT_THAT(support::openpyxl("print(load().sheetnames)"),
                    ElementsAre("['My Info', 'Smile_Clinic', 'Notes']"));
    }
}

TEST_F(Workbook, AFailedImportLeavesTheOpenTab)
{
    open_clinic("Smile Clinic");
    driver.fill(cell(0, 0), "Typed");
    // This test has written no workbook, so the import fails on the absent file that the error
    // names.
    driver.click("btn_import");
    driver.click("accept_btn");

    EXPECT_THAT(driver.texts("error_dialog"),
                Contains("Details:\n" + page.t("system_error") + ": 'Sample.xlsx'"));
    screenshots("import_failed");
    driver.click("accept_btn");
    EXPECT_EQ(driver.text(cell(0, 0)), "Typed");
    // After a failure the editor must be usable again, with the unsaved text still in its cell.
    EXPECT_TRUE(driver.find("btn_save").isEnabled());
    EXPECT_EQ(reloads, 0);
}

TEST_F(Workbook, ARunningImportOutlastsItsEditorAndHoldsBackTheNextOne)
{
    support::openpyxl(R"(save({'My Info': [['My Name'], ['Imported Lab']],
                               'North': [['Work', 'Unit Price (USD)'], ['Bar', 5]]}))");
    start();
    driver.click("lbl_db");
    driver.click("btn_import");
    {
        // Keeps the import waiting for its write while the user leaves the editor and opens it
        // again. The clicks must not wait either, since the import cannot end before this block
        // does.
        const auto held = hold_writes();
        driver.click_without_waiting("accept_btn");
        driver.click_without_waiting("back_btn");
        driver.click_without_waiting("lbl_db");
        // These buttons belong to the newly opened editor, which did not start the import but must
        // still hold back until it is over.
        for (const QString button : {"btn_import", "btn_export", "btn_save"})
            EXPECT_FALSE(driver.find(button).isEnabled());
    }
    driver.settle();

    // The result is shown over the editor that is open now, and that editor has taken in the
    // imported profile.
    driver.click("results_dialog/accept_btn");
    EXPECT_EQ(driver.text("name_row/value"), "Imported Lab");
    EXPECT_TRUE(driver.find("btn_save").isEnabled());
    driver.click("back_btn");
    // The seeded clinic has no sheet in the workbook, so "North" is the one that remains.
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("North"));
}

} // namespace
