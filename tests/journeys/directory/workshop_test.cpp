/*
 * Tests the workshop editor, whose grid holds the processes and prices of one chosen technician at
 * a time. A save replaces that technician's named rows in Tech_Processes and leaves the others
 * alone. The tests switch technicians, make reads fail and save without anyone to save for, then
 * check the table and the messages.
 */
#include "editor.h"
#include "platform/files.h"

namespace {

using support::directory_sql;
using testing::ElementsAre;

class Workshop : public Editor {
protected:
    // The escape is the zero-width joiner that fuses the two emoji into one; without it the label
    // would not match.
    void choose(const QString& technician) { driver.choose("tech_dropdown", "👨\u200d🔧 " + technician); }

    static QStringList processes()
    {
        return directory_sql("SELECT technician, process_name, price FROM Tech_Processes");
    }
};

TEST_F(Workshop, ASaveReplacesTheChosenTechniciansNamedRows)
{
    support::seed_profile({{database::ProfileField::Language, "uk"}});
    // "Ivan" and "ivan" are different technicians: the save below must leave the second one's row
    // alone.
    support::seed_processes(
        {{"Anna", "Milling", 20}, {"Ivan", "Casting", -12.5}, {"Ivan", "Old", 1}, {"ivan", "Own", 2}});
    open_workshop();
    EXPECT_THAT(row_texts(0), ElementsAre("0", "Milling", "20"));
    driver.fill(cell(0, 0), "Dropped on the switch");

    choose("Ivan");
    // A blank name removes the row "Old" from what is saved.
    driver.fill(cell(1, 0), " ");
    // Fills rows 2 to 4. Row 3 has no name, so it is not stored, and its bad price does not stop
    // the save; row 4 has no price and is stored with 0.0.
    paste(cell(2, 0), "Фрезерування\t120,5\n\t1.2.3\nГлазур");
    screenshots("workshop");
    driver.click("btn_save");

    EXPECT_THAT(processes(), ElementsAre("Anna|Milling|20.0", "ivan|Own|2.0", "Ivan|Casting|-12.5",
                                         "Ivan|Фрезерування|120.5", "Ivan|Глазур|0.0"));
    EXPECT_EQ(driver.snack(), "✅ Всі зміни успішно збережено!");
    EXPECT_EQ(driver.text("btn_save"), "ЗБЕРЕГТИ");
    EXPECT_THAT(row_texts(3), ElementsAre("3", "1.2.3"));
    EXPECT_EQ(reloads, 1);
}

TEST_F(Workshop, AfterAFailedReadTheGridIsStillItsOwners)
{
    support::seed_profile();
    support::seed_processes({{"Anna", "Milling", 20}, {"Ivan", "Casting", 12.5}});
    open_workshop();

    directory_sql("ALTER TABLE Tech_Processes RENAME TO Away");
    // The read fails, so Anna's rows stay in the grid and the dropdown must go back to her. Were
    // it left on Ivan, the next save would put her rows under his name.
    choose("Ivan");
    EXPECT_EQ(driver.snack(), page.t("db_error"));
    EXPECT_TRUE(driver.text("tech_dropdown").endsWith("Anna"));

    directory_sql("ALTER TABLE Away RENAME TO Tech_Processes");
    driver.fill(cell(0, 1), "25");
    driver.click("btn_save");
    // Anna's row now comes last, since the save wrote it anew.
    EXPECT_THAT(processes(), ElementsAre("Ivan|Casting|12.5", "Anna|Milling|25.0"));
}

TEST_F(Workshop, WithoutTechniciansOrADatabaseSaveSaysWhy)
{
    const auto expect_refusal = [this](const QString& reason) {
        open_workshop();
        EXPECT_EQ(driver.text("main_container"), reason);
        driver.click("btn_save");
        EXPECT_EQ(driver.snack(), "❌ Error: " + reason);
        EXPECT_EQ(reloads, 0);
    };

    // No profile has been seeded, so there are no technicians to choose from.
    expect_refusal(page.t("no_technicians"));
    EXPECT_THAT(processes(), ElementsAre());
    screenshots("workshop_empty");
    driver.click("back_btn");

    // From here on the database file itself is unreadable, which gives the second reason.
    platform::write_file(config::paths().DB_PATH, QByteArray(4096, 'x'));
    expect_refusal(page.t("db_error"));
}

} // namespace
