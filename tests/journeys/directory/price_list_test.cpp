/*
 * Tests the price grid of a clinic against the table that stores it: what typing and pasting put
 * into the cells, and what a save then writes, keeps or refuses. The fixture seeds a profile and a
 * clinic before the editor opens, and the tests compare the grid's texts with rows read by direct
 * SQL. Some tests change or lock the database while the editor is open, so the order of opening,
 * disturbing and saving matters.
 */
#include "editor.h"

#include <QQuickWindow>

namespace {

using support::directory_sql;
using testing::ElementsAre;

class PriceList : public Editor {
protected:
    PriceList()
    {
        support::seed_profile();
        support::seed_clinic();
    }

    // Gives one string a row, its columns joined by "|", as in "0|Crown|175.5".
    static QStringList stored_prices()
    {
        return directory_sql(R"sql(SELECT id, "Work", "Unit Price (USD)" FROM Smile_Clinic)sql");
    }
};

TEST_F(PriceList, PastedAndTypedRowsAreSavedUnderTheirPositions)
{
    open_clinic("Smile Clinic");
    EXPECT_THAT(row_texts(1),
                ElementsAre("1", "Inlay", "90.5", "1 Main St", "Dr. Brown", "brown@clinic.test"));
    // An empty row shows just its number: texts of empty cells are not listed.
    EXPECT_THAT(row_texts(3), ElementsAre("3"));

    // Cyrillic М sits on the V key, so this is Ctrl+V in a Ukrainian layout. The blank line in the
    // block uses up row 3, which puts the last work in row 4; row 3 stays empty and is not stored.
    paste(cell(2, 0), "Коронка металокерамічна на імпланті з опорою\t1 250,50 грн\r\n\r\nМіст\t2400\r\n",
          Qt::Key(u'М'));
    driver.click("add_row_btn");
    screenshots("price_list");
    // A doctor alone is enough for row 5 to be stored, with an empty name and the price 0.0; the
    // blanks around the doctor are trimmed.
    driver.fill(cell(5, 3), " Dr. Only ");
    driver.fill(cell(0, 1), "175,5");
    driver.fill(cell(1, 1), "");
    // The second click must not save again, hence the single reload below.
    driver.double_click("btn_save");

    EXPECT_THAT(stored_prices(), ElementsAre("0|Crown|175.5", "1|Inlay|0.0",
                                             "2|Коронка металокерамічна на імпланті з опорою|1250.5",
                                             "4|Міст|2400.0", "5||0.0"));
    EXPECT_THAT(directory_sql("SELECT Doctor FROM Smile_Clinic WHERE id = 5"), ElementsAre("Dr. Only"));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(driver.shows("data_table"));
}

TEST_F(PriceList, OnlyABlockInANameCellIsSpread)
{
    open_clinic("Smile Clinic");
    paste(cell(3, 0), "Veneer", Qt::Key(u'М'));
    // Column 2 is not the name column, so the tab stays inside the cell's text instead of starting
    // a new cell.
    paste(cell(3, 2), "Kyiv\t1");
    // In a Greek layout the V key gives omega.
    paste(cell(2, 0), "Glaze\t90", Qt::Key(u'ω'), 55);

    EXPECT_THAT(row_texts(2), ElementsAre("2", "Glaze", "90", "1 Main St"));
    EXPECT_THAT(row_texts(3), ElementsAre("3", "Veneer", "Kyiv\t1"));
}

TEST_F(PriceList, AnUntouchedSaveChangesNoValueOfAnImportedTable)
{
    // This table differs from a seeded one: other column order, a lower-case "work", a Note that
    // the grid does not show, and no Address.
    directory_sql(R"sql(CREATE TABLE Imported (id INTEGER PRIMARY KEY, Doctor TEXT, Note TEXT,
                        "Unit Price (USD)" REAL, "Doctor Email" TEXT, work TEXT))sql");
    directory_sql(R"(INSERT INTO Imported VALUES (0, 'Dr. A', 'rush', 0.00001, '0501234567', ' Crown'),
                     (1, NULL, NULL, -40, NULL, 'Refund'), (2, '', '', 'ask', '', 'Bar'),
                     (3, NULL, 'only a note', NULL, NULL, NULL))");
    const QString everything =
        R"sql(SELECT id, Doctor, Note, "Unit Price (USD)", "Doctor Email", work FROM Imported)sql";
    const QStringList before = directory_sql(everything);

    open_clinic("Imported");
    EXPECT_THAT(row_texts(0), ElementsAre("0", " Crown", "0.00001", "Dr. A", "0501234567"));
    // Types the price that is already stored, which must leave the value as it was.
    driver.fill(cell(1, 1), "-40");
    // The Address column does not exist yet, so this save has to add it while the other columns
    // keep their values, NULLs and the text price 'ask' included.
    driver.fill(cell(0, 2), "Lviv");
    driver.click("btn_save");

    EXPECT_EQ(directory_sql(everything), before);
    EXPECT_THAT(directory_sql("SELECT Address FROM Imported WHERE id = 0"), ElementsAre("Lviv"));
}

TEST_F(PriceList, AFailedSaveLeavesTheStoredRowsAndTheTypedTexts)
{
    const QStringList before = stored_prices();
    refuse("INSERT", "Smile_Clinic");
    open_clinic("Smile Clinic");

    // With both a dot and a comma the price is ambiguous and is rejected before the database is
    // asked. "1200,50" below passes that check and so reaches the trigger.
    driver.fill(cell(1, 1), "1.200,50");
    driver.click("btn_save");
    EXPECT_EQ(driver.snack(), "❌ Error: The price '1.200,50' in row 1 is not a number.");

    driver.fill(cell(1, 1), "1200,50");
    driver.click("btn_save");
    EXPECT_EQ(driver.snack(), "❌ Error: refused");
    EXPECT_EQ(driver.text(cell(1, 1)), "1200,50");
    EXPECT_EQ(driver.text("btn_save"), "SAVE");
    // The trigger stops inserts alone, so equal rows also show that nothing was left deleted or
    // half updated.
    EXPECT_EQ(stored_prices(), before);
    EXPECT_EQ(reloads, 0);
}

TEST_F(PriceList, ATabThatCannotBeReadSavesNothing)
{
    support::seed_clinic("Gone");
    open_clinic("Smile Clinic");
    driver.fill(cell(0, 0), "Dropped on the switch");
    // Dropped after the editor has listed its clinics, so the dropdown still offers it.
    directory_sql("DROP TABLE Gone");

    driver.choose("clinic_dropdown", "🏢 Gone");
    EXPECT_EQ(driver.text("main_container"), "Помилка завантаження: no such table: Gone");
    driver.click("btn_save");
    EXPECT_EQ(reloads, 0);

    driver.choose("clinic_dropdown", "🏢 Smile Clinic");
    EXPECT_EQ(driver.text(cell(0, 0)), "Crown");
}

TEST_F(PriceList, ASaveFinishesAfterTheUserHasLeftAndTakesThemNowhere)
{
    open_clinic("Smile Clinic");
    driver.fill(cell(0, 0), "Late");
    {
        // While this lock lives the save cannot finish, which is why the click must not wait for
        // it. The end of the block releases the lock, and settle() then lets the save complete.
        const auto held = hold_writes();
        driver.click_without_waiting("btn_save");
        EXPECT_EQ(driver.text("btn_save"), "Saving...");
        EXPECT_FALSE(driver.shows("btn_import"));
        page.go(ui::routes::kHistory);
        driver.wait_until("the editor to close", [this] { return !driver.shows("btn_save"); });
    }
    driver.settle();

    EXPECT_EQ(stored_prices().first(), "0|Late|150.0");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(page.route(), ui::routes::kHistory);
}

TEST_F(PriceList, ALongListMakesOnlyTheRowsInSightAndTabWalksThroughAllOfThem)
{
    QList<support::PriceRow> rows;
    for (int row = 0; row < 2000; ++row)
        rows.append({"Work " + QString::number(row), 1000.5 + row});
    support::seed_clinic("Long", rows);
    open_clinic("Long");
    EXPECT_LT(driver.count("data_table/row"), 40);

    const auto focused_text = [this] { return page.window().activeFocusItem()->property("text").toString(); };
    driver.fill(cell(0, 0), "First");
    driver.click("add_row_btn");
    screenshots("price_list_end");
    // The cell path counts the rows that have been made, not those of the list; at the end of the
    // list, "Work 1999" is the third from last.
    driver.click(cell(driver.count("data_table/row") - 3, 0));
    EXPECT_EQ(focused_text(), "Work 1999");

    // Each row has five fields, so 125 steps back are 25 rows: 1999 - 25 = 1974.
    for (int press = 0; press < 5 * 25; ++press)
        driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused_text(), "Work 1974");
    // Five steps reach the name of row 1975 and the sixth its price, 1000.5 + 1975 = 2975.5.
    for (int press = 0; press < 6; ++press)
        driver.press(Qt::Key_Tab);
    EXPECT_EQ(focused_text(), "2975.5");

    driver.click("btn_save");
    // "First" was typed in row 0, which had long been out of sight at the save, and it sorts
    // before the "Work" names. The empty rows at the end are not counted.
    EXPECT_THAT(directory_sql("SELECT count(*), min(Work) FROM Long"), ElementsAre("2000|First"));
}

} // namespace
