/*
 * Runs the import on workbooks that Python scripts write or damage, and checks its log and the
 * tables. An import backs up the database, deletes clinics that have no sheet, then takes the
 * sheets in their order and logs one line for each that it reports on. A sheet that is refused
 * keeps its old rows while the others go on; a workbook that cannot be read, or a full disk,
 * undoes everything. Tests of the second kind therefore compare a dump of the whole database
 * before and after.
 */
#include "database/clinics.h"
#include "directory.h"
#include "i18n/i18n.h"
#include "importer/importer.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/workbook_peer.h"

#include <QDir>

namespace {

using importer::migrate_all_sheets;
using records::Outcome;
using support::directory_sql;
using support::openpyxl;
using testing::ElementsAre;
using testing::IsEmpty;

class Import : public Directory {
protected:
    // Success means that the import was kept, not that each sheet was taken: the log may still
    // hold refused sheets. Its lines keep their order, which the tests check too.
    static QStringList successful_log()
    {
        const Outcome outcome = migrate_all_sheets();
        EXPECT_TRUE(outcome.success);
        return outcome.message.split('\n');
    }

    static void expect_critical_error(const std::function<Outcome()>& run = migrate_all_sheets)
    {
        // Taken outside run(), so that a disk limit set there affects neither of the two dumps.
        const QStringList before = dump();
        const Outcome outcome = run();
        EXPECT_FALSE(outcome.success);
        // Matches the English text only, so the language may be changed only after this check.
        EXPECT_THAT(
            outcome.message.toStdString(),
            testing::MatchesRegex("Critical Error: .+\nPlease close the Excel file before importing."));
        EXPECT_EQ(dump(), before);
    }

    static QFileInfoList backups()
    {
        // The pattern also matches unfinished drafts, so a count of one shows that none was left.
        // A folder that does not exist gives an empty list.
        return QDir(config::paths().BACKUP_DIR).entryInfoList({"Backup_Dental*"});
    }
};

// The profile comes from the first row under the headers, and the row 'second' is ignored.
// 'Sheet1', 'Clinics' and 'dnt' are passed over without a line in the log, while 'Notes' gets a
// warning because it has no price column.
TEST_F(Import, MirrorsTheWorkbook)
{
    openpyxl(R"py(save({
        'Sheet1': [['Work', 'Unit Price'], ['Ignored', 1]],
        'Bright Smile': [
            [' Work ', 'Unit Price', 'Address', 'Doctor', 'Doctor Email'],
            ['Bridge', 300, 12, 'Doctor:  Dr. Ray ', 'nan'],
            [None, 5, 'no work'],
            [],
            [None, None, None, 'Doctor: Brown', 'brown@example.test'],
            [None, 5, ' ', 'Doctor:', 'nan'],
            ['Post', '12.5', None, 'doctor: Kim'],
            ['Gift', 'ask']],
        'My Info': [
            ['My Phone', ' My Name', 'Technicians', 'My Password', 'language', 'Payment Method'],
            [380501234567, 'New Lab', 'Olha', 'stolen', 'uk', None],
            ['second', 'row']],
        'Notes': [['Work'], ['Call the bank']],
        'Clinics': [['Name'], ['x']], 'dnt': [['Name'], ['x']],
    }))py");

    EXPECT_THAT(successful_log(), ElementsAre("🗑️ Deleted: 'Добрий Зуб' (Not found in Excel).",
                                              "✅ Bright Smile: 5 items imported.",
                                              "✅ My Info: Updated (Local settings preserved).",
                                              "⚠️ Sheet 'Notes': Missing 'Work' or 'Price'. Skipped."));
    EXPECT_THAT(table_names(), ElementsAre("Bright_Smile", "My_Info", "Tech_Processes"));
    // Ids count the rows that are kept, from 0. A row needs more than a price: the one with 5, a
    // blank address, a bare 'Doctor:' and 'nan' is dropped, since nothing else is left of it after
    // cleaning. The prefix 'Doctor:' is cut off only in this spelling, so 'doctor: Kim' stays
    // whole, and a price that is no number, 'ask', stays as text.
    EXPECT_THAT(directory_sql("SELECT * FROM Bright_Smile"),
                ElementsAre("0|Bridge|300.0|12|Dr. Ray|", "1||5.0|no work||",
                            "2||0.0||Brown|brown@example.test", "3|Post|12.5||doctor: Kim|",
                            "4|Gift|ask|||"));
    // The password, currency, language, tooth system and mail server keep their values, even where
    // the sheet offers others ('stolen', 'uk'). Fields that the sheet lacks or leaves empty, such
    // as the address and the payment method, are cleared. The phone number comes through with all
    // its digits.
    EXPECT_THAT(directory_sql("SELECT * FROM My_Info"),
                ElementsAre("New Lab||380501234567||hunter2||€|en|ISO|smtp.bright.test|587|0|Olha"));
}

TEST_F(Import, BacksUpTheOldDataFirstOrDoesNotStart)
{
    // A workbook needs 'My Info' and at least one more sheet to be accepted, hence the empty
    // 'Sheet1'.
    openpyxl("save({'My Info': [], 'Sheet1': []})");
    const QStringList before = dump();
    // With a file in its place the folder cannot be made, so the backup fails. This arrives as an
    // exception and not as an outcome, and no table may have changed by then.
    platform::write_file(config::paths().BACKUP_DIR, "a file in the folder's place");
    EXPECT_THROW(migrate_all_sheets(), platform::Error);
    EXPECT_EQ(dump(), before);

    QFile::remove(config::paths().BACKUP_DIR);
    successful_log();

    ASSERT_EQ(backups().size(), 1);
    EXPECT_THAT(table_names(), ElementsAre("My_Info", "Tech_Processes"));
    // The deleted clinic is still in the backup, so the copy was made before the deletion.
    EXPECT_THAT(support::run_sql(backups().first().filePath(), "SELECT Work FROM Добрий_Зуб"),
                ElementsAre("Вінір"));
}

TEST_F(Import, NeedsOnlyTheDirectorysOwnBackup)
{
    openpyxl("save({'My Info': [], 'Sheet1': []})");
    const QStringList before = dump();
    // The history file is no database now and stays so to the end of the test: the import must
    // succeed without a backup of it.
    platform::write_file(config::paths().DB_HISTORY_PATH, QByteArray(4096, 'x'));
    // A folder with the draft's name keeps the backup from writing its draft. mkpath() makes the
    // backup folder as well.
    const QString draft = config::paths().BACKUP_DIR + "/Backup_Dental_inv.part";
    ASSERT_TRUE(QDir().mkpath(draft));
    EXPECT_THROW(migrate_all_sheets(), platform::Error);
    EXPECT_EQ(dump(), before);

    ASSERT_TRUE(QDir().rmdir(draft));
    successful_log();
    EXPECT_EQ(backups().size(), 1);
    EXPECT_THAT(table_names(), ElementsAre("My_Info", "Tech_Processes"));
}

TEST_F(Import, KeepsExtraColumnsAndAddsMissingStandardOnes)
{
    // Without a row in the profile the import has to insert one; an update alone would change
    // nothing.
    directory_sql("DELETE FROM My_Info");
    // The sheet's name would end a statement if it were put into SQL without proper quoting. Of
    // two headers that differ only in case, the one spelled like the column must win.
    openpyxl(R"py(save({
        'My Info': [['Technicians', 'technicians'], ['Wrong', 'Right']],
        'The "Best"); --': [['Unit Price', 'Unit Price (USD)', 'Work', 'address', 'a "b"', 'Amount'],
                            [1, 2, 'Cap']],
    }))py");
    successful_log();

    // 'address' counts as the standard column despite its case, so only the doctor and the email
    // are added at the end. 'Unit Price' and 'Unit Price (USD)' stay two columns.
    EXPECT_THAT(
        directory_sql("SELECT name || ' ' || type FROM pragma_table_info(?)", {R"x(The_"Best");_--)x"}),
        ElementsAre("id INTEGER", "Unit Price REAL", "Unit Price (USD) REAL", "Work TEXT", "address TEXT",
                    R"(a "b" TEXT)", "Amount REAL", "Doctor TEXT", "Doctor Email TEXT"));
    // The clinic must also be found by the name of its sheet, which has a space where the table
    // has an underscore.
    EXPECT_THAT(database::get_clinic_full_data(R"x(The "Best"); --)x").prices, testing::SizeIs(1));
    EXPECT_THAT(directory_sql("SELECT technicians FROM My_Info"), ElementsAre("Right"));
}

TEST_F(Import, LeavesTheTablesOfSheetsWithoutDataAlone)
{
    // The sheets exist, so their clinics are not deleted; they have no rows below a header, so
    // nothing is replaced either. 'Добрий_Зуб' with an underscore names the same table as with a
    // space.
    openpyxl("save({'My Info': [['My Name']], 'Bright Smile': [['Work', 'Unit Price']], 'Добрий_Зуб': []})");
    const QStringList before = dump();

    EXPECT_THAT(successful_log(), ElementsAre("Data is up to date."));
    EXPECT_EQ(dump(), before);
}

// 'id' clashes with the column that the import adds itself. 'SQLite 3' would become SQLite_3, and
// SQLite keeps names that begin with "sqlite_", in either case, for itself. The last sheet does
// have a row, though only with a price: the row is dropped and the clinic ends up empty, unlike
// one whose sheet has no rows at all.
TEST_F(Import, FailedAndRefusedSheetsKeepTheirOldRows)
{
    openpyxl(R"py(
        prices = [['Work', 'Unit Price'], ['Cap', 1]]
        save({'My Info': [], 'Bright Smile': [['id', 'Work', 'Unit Price'], [1, 'Cap', 1]], 'my_info': prices,
              'TECH PROCESSES': prices, 'Tech_Processes': prices, 'Invoices': prices, 'SQLite 3': prices,
              'Добрий Зуб': [['Work', 'Unit Price'], [None, 1]]})
    )py");
    // Joins the three tables, so that a change in one of them changes the result.
    const QString kept = "SELECT * FROM My_Info, Bright_Smile, Tech_Processes";
    const QStringList before = directory_sql(kept);

    EXPECT_THAT(successful_log(),
                ElementsAre("❌ Error in sheet 'Bright Smile': duplicate column name: id",
                            "❌ Error in sheet 'my_info': This name is reserved.",
                            "❌ Error in sheet 'TECH PROCESSES': This name is reserved.",
                            "❌ Error in sheet 'Tech_Processes': The column 'technician' is missing.",
                            "❌ Error in sheet 'Invoices': This name is reserved.",
                            "❌ Error in sheet 'SQLite 3': This name is reserved.",
                            "✅ Добрий Зуб: 0 items imported."));
    EXPECT_EQ(directory_sql(kept), before);
    EXPECT_THAT(directory_sql("SELECT * FROM Добрий_Зуб"), IsEmpty());
}

TEST_F(Import, RefusesSheetNamesThatCouldNotBeExportedAgain)
{
    const QStringList names{"", QString(32, u'ж'), "A:B", R"(A\B)", "A/B", "A?", "A*", "[A]", "'A", "A'"};
    QStringList hex;
    // Sent as hex, the quotes, backslashes and Cyrillic letters need no escaping inside the Python
    // text. The empty name becomes an empty piece between commas and decodes to an empty name
    // again.
    for (const QString& name : names)
        hex.append(name.toUtf8().toHex());
    openpyxl(QString(R"py(
        names = [bytes.fromhex(name).decode() for name in '%1'.split(',')]
        save({'My Info': [], 'Fine': [['Work', 'Unit Price'], ['Cap', 1]]}
             | {f'S{index}': [['Work', 'Unit Price'], ['Cap', 1]] for index in range(len(names))})
        rename_sheets(names)
    )py")
                 .arg(hex.join(',')));

    // Deletions come first in the log, then the sheets in the order of the workbook. One valid
    // sheet, 'Fine', shows that the refused ones do not stop the import.
    QStringList log{"🗑️ Deleted: 'Bright Smile' (Not found in Excel).",
                    "🗑️ Deleted: 'Добрий Зуб' (Not found in Excel).",
                    "✅ Fine: 1 items imported."};
    for (const QString& name : names)
        log.append(
            "❌ Error in sheet '" + name
            + R"(': A sheet's name has 1 to 31 characters, none of : \ / ? * [ ], and no apostrophe at )"
              "either end.");
    EXPECT_EQ(successful_log(), log);
    EXPECT_THAT(table_names(), ElementsAre("Fine", "My_Info", "Tech_Processes"));
}

TEST_F(Import, TakesOnlyTheFirstOfSheetsThatNameOneClinic)
{
    // A spreadsheet program would not let names that differ only in case stand side by side.
    openpyxl(R"py(
        prices = [['Work', 'Unit Price'], ['Lost', 1]]
        save({'My Info': [], 'Bright Smile': [['Work', 'Unit Price'], ['Crown', 150]], 'S0': prices,
              'Bright_Smile': [['Work', 'Unit Price'], ['Cap', 90]], 'S1': [['Work', 'Unit Price'], ['Вінір', 1200]],
              'S2': prices})
        rename_sheets(['BRIGHT_SMILE', 'добрий зуб', 'ДОБРИЙ ЗУБ'])
    )py");

    const QString same = "': This name means the same clinic as the sheet '%1', imported above.";
    // Spaces and underscores, and the case of Cyrillic letters too, make no difference between
    // sheets. The old 'Добрий Зуб' is deleted all the same, because no sheet spells it so, and a
    // table with the new spelling takes its place.
    EXPECT_THAT(successful_log(), ElementsAre("🗑️ Deleted: 'Добрий Зуб' (Not found in Excel).",
                                              "✅ Bright Smile: 1 items imported.",
                                              "❌ Error in sheet 'BRIGHT_SMILE" + same.arg("Bright Smile"),
                                              "❌ Error in sheet 'Bright_Smile" + same.arg("Bright Smile"),
                                              "✅ добрий зуб: 1 items imported.",
                                              "❌ Error in sheet 'ДОБРИЙ ЗУБ" + same.arg("добрий зуб")));
    EXPECT_THAT(table_names(), ElementsAre("Bright_Smile", "My_Info", "Tech_Processes", "добрий_зуб"));
    // 'Cap' or 'Lost' here would mean that a later sheet had replaced the first.
    EXPECT_THAT(directory_sql("SELECT Work FROM Bright_Smile"), ElementsAre("Crown"));
    EXPECT_THAT(directory_sql("SELECT Work FROM добрий_зуб"), ElementsAre("Вінір"));
}

TEST_F(Import, SparesTheProfileAndTheProcessesWhateverTheCaseOfTheirNames)
{
    // SQLite finds them by these names too, and refuses a new name that differs only in case.
    for (const auto& [table, spelling] :
         {std::pair{"My_Info", "my_info"}, {"Tech_Processes", "TECH_PROCESSES"}}) {
        directory_sql(QString("ALTER TABLE %1 RENAME TO moved").arg(table));
        directory_sql(QString("ALTER TABLE moved RENAME TO %1").arg(spelling));
    }
    openpyxl("save({'My Info': [], 'Bright Smile': [['Work', 'Unit Price'], ['Cap', 1]]})");
    const QString kept = "SELECT * FROM My_Info, Tech_Processes";
    // The query can keep the usual spelling, since SQLite ignores the case of ASCII letters in
    // table names.
    const QStringList before = directory_sql(kept);

    // Shows that the step which deletes clinics did run and passed over the two renamed tables.
    // Taken for clinics, they would be deleted, as the workbook has no sheets of their names.
    EXPECT_THAT(successful_log().join('\n').toStdString(), testing::HasSubstr("Deleted: 'Добрий Зуб'"));
    EXPECT_EQ(directory_sql(kept), before);
}

TEST_F(Import, ChangesNothingWhenOnlyFailuresRemain)
{
    // SQLite takes 'Work' and 'work' for one column, so the only sheet with rows fails. 'Добрий
    // Зуб' has no sheet, yet it must survive: when no sheet could be imported, the deletions are
    // undone as well and the log does not mention them.
    openpyxl("save({'My Info': [], 'Bright Smile': [['Work', 'Unit Price', 'work'], ['Cap', 1, 'x']]})");
    const QStringList before = dump();

    EXPECT_EQ(migrate_all_sheets(),
              (Outcome{false, "❌ Error in sheet 'Bright Smile': duplicate column name: work"}));
    EXPECT_EQ(dump(), before);
}

TEST_F(Import, TakesTheTechniciansProcesses)
{
    openpyxl("save({'My Info': [], 'Tech Processes': [['technician', 'process_name', 'price'], ['Ivan', "
             "'Glazing', 7.5]]})");

    // Only the last line is checked, because the deletions of the two seeded clinics stand before
    // it.
    EXPECT_EQ(successful_log().last(), "✅ Tech Processes: 1 items imported.");
    // The sheet replaces the seeded processes rather than adding to them, and the ids start at 0
    // again.
    EXPECT_THAT(directory_sql("SELECT * FROM Tech_Processes"), ElementsAre("0|Ivan|Glazing|7.5"));
}

TEST_F(Import, NamesAMissingWorkbookInTheLaboratorysLanguage)
{
    EXPECT_EQ(migrate_all_sheets(), (Outcome{false, "System Error: 'Sample.xlsx'"}));
    // The workbook is looked for before the backup is made, so a failed attempt leaves no copy
    // behind.
    EXPECT_THAT(backups(), IsEmpty());

    directory_sql("UPDATE My_Info SET language = 'uk'");
    EXPECT_EQ(migrate_all_sheets().message, i18n::get_t("system_error") + ": 'Sample.xlsx'");
}

TEST_F(Import, BrokenWorkbooksChangeNothing)
{
    // First come workbooks without a second sheet or without the exact name 'My Info', then files
    // that are no zip or a broken one, missing or cut parts, and cells that point to a text or a
    // column that does not exist. The rest are small files that grow when read: one row of 9000
    // cells above 9000 rows of one cell spans a grid of 81 million cells, though only 18'000 are
    // written.
    const QStringList damages{
        "save({'My Info': [['My Name'], ['x']]})",
        "save({'my info': [], 'Sheet1': []})",
        "open(path, 'w')",
        "open(path, 'w').write('Work;Unit Price')",
        "open(path, 'r+').truncate(3000)",
        "file = open(path, 'r+b'); file.seek(zipfile.ZipFile(path).getinfo(sheet).header_offset + 99); "
        "file.write(b'!!')",
        "patch({'_rels/.rels': None})",
        "patch({'xl/workbook.xml': '<document/>'})",
        "patch({sheet: None})",
        "patch({sheet: entries()[sheet][:-30]})",
        R"(patch({sheet: sheet_xml('<row><c t="s"><v>99</v></c></row>')}))",
        R"(patch({sheet: sheet_xml('<row><c r="ZZZZZZZZZZZZZZZZ1"><v>1</v></c></row>')}))",
        "cell = '<c><v>1</v></c>'; patch({sheet: sheet_xml(f'<row>{cell * 9000}</row>' + "
        "f'<row>{cell}</row>' * 9000)})",
        "patch({'xl/media/bomb': bytes(129 << 20)})",
        // 127 KB of 31 million empty cells unpack to too many bytes; 64 KB of half as many to too many nodes.
        "patch({sheet: sheet_xml('<row>' + '<c/>' * 31_000_000 + '</row>')}, level=9)",
        "patch({sheet: sheet_xml('<row>' + '<c/>' * 15_500_000 + '</row>')}, level=9)",
        // 18 KB of 3.4 billion cells, nearly all of them empty.
        "patch({sheet: sheet_xml('<row>' + '<c><v>1</v></c>' * 16384 + '</row>' + "
        "'<row><c><v>1</v></c></row>' * 200_000)}, level=9)",
    };
    for (const QString& damage : damages) {
        SCOPED_TRACE(damage.toStdString());
        // Before the damage the workbook is valid and would change the profile, add 'New' and
        // delete both clinics, so even a partly kept import would show in the dump. The damage
        // runs last and finds the part of 'New' in the variable sheet.
        openpyxl("save({'My Info': [['My Name'], ['x']], 'New': [['Work', 'Unit Price'], ['Cap', 1]]})\n"
                 "sheet = 'xl/worksheets/sheet2.xml'\n"
                 + damage);
        expect_critical_error();
    }
    // The limits must act before a sheet is built in memory; a check made afterwards would find
    // the memory already taken.
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Import, TakesOnlyWhatTheExportWritesAgain)
{
    const QString workbook = R"py(
        header = ['Work', 'Unit Price', 'Address', 'Doctor', 'Doctor Email']
        row = ['Crown', 150, '2 High St', 'Dr. Lee', 'lee@clinic.test']
        save({'My Info': [['My Name'], ['Lab']], 'Bright Smile': [header] + [row] * %1,
              'Добрий Зуб': [header, row]})
    )py";

    // 40'000 rows are refused and the 30'000 below are taken, so the limit lies between the two.
    // It is the export's limit, applied early: a list that got in but could not be written would
    // block later exports.
    openpyxl(workbook.arg(40'000));
    EXPECT_THAT(
        successful_log(),
        ElementsAre("✅ My Info: Updated (Local settings preserved).",
                    "❌ Error in sheet 'Bright Smile': This price list is too large to be exported again. "
                    "Make it shorter.",
                    "✅ Добрий Зуб: 1 items imported."));
    EXPECT_THAT(directory_sql("SELECT Work FROM Bright_Smile"), ElementsAre("Crown", "=Inlay"));
    // The refused clinic kept its two old rows, so the export still works.
    EXPECT_TRUE(importer::export_to_excel().success);

    openpyxl(workbook.arg(30'000));
    EXPECT_THAT(successful_log(), testing::Contains("✅ Bright Smile: 30000 items imported."));
    EXPECT_TRUE(importer::export_to_excel().success);
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Import, AFullDiskChangesNothing)
{
    // The smaller list fails at the commit; the larger outgrows SQLite's cache and fails among its rows.
    for (const int rows : {100, 1000}) {
        // Each row holds a text of 4000 characters: 100 rows make about 400'000, more than the
        // disk has but less than SQLite's usual cache of some 2 MB, and 1000 rows make about 4
        // million, more than both.
        openpyxl(QString(R"py(
            header = [['Work', 'Unit Price']]
            save({'My Info': [['My Name'], ['x']], 'Large': header + [['w' * 4000, 1]] * %1,
                  'Last': header + [['Cap', 1]]})
        )py")
                     .arg(rows));
        // A full disk is no fault of one sheet, so it must end the whole import and not become a
        // line in the log. The dump shows that the profile, read before the failing sheet, went
        // back too. The limit is lifted when the lambda returns.
        expect_critical_error([] {
            const support::FullDisk disk(200'000);
            return migrate_all_sheets();
        });
    }
}

TEST_F(Import, SaysInTheLaboratorysLanguageThatTheWorkbookIsTooLarge)
{
    QFile workbook(config::paths().EXCEL_FILE_PATH);
    // A file of 65 MB with no workbook in it, refused for its size.
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly) && workbook.resize(65 << 20));
    workbook.close();
    // Run while the profile is still English, as the helper expects; the Ukrainian text is
    // compared in full below.
    expect_critical_error();

    directory_sql("UPDATE My_Info SET language = 'uk'");
    EXPECT_EQ(migrate_all_sheets().message, "Критична помилка: Книга завелика, щоб її відкрити.\nБудь ласка, "
                                            "закрийте файл Excel перед імпортом.");
}

} // namespace
