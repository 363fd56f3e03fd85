/*
 * Runs the export on a seeded database and reads the workbook back with openpyxl, a reader
 * independent of the code under test. A test typically saves or damages a workbook with a Python
 * script, changes tables with SQL, exports, and compares the sheets, the message or the bytes of
 * the file. Several tests import the result again, because both directions must agree on names and
 * contents. Most failures go through one helper that also checks that the workbook kept its bytes;
 * it knows only English messages, so tests in Ukrainian compare the whole outcome themselves.
 */
#include "database/price_lists.h"
#include "directory.h"
#include "importer/importer.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/workbook_peer.h"

#include <QDir>

namespace {

using importer::export_to_excel;
using records::Outcome;
using support::directory_sql;
using support::openpyxl;
using testing::ElementsAre;

class Export : public Directory {
protected:
    /// The message of an export that must fail without touching the workbook.
    static std::string failure(const std::function<Outcome()>& run = export_to_excel)
    {
        const QByteArray before = platform::read_file(config::paths().EXCEL_FILE_PATH);
        const Outcome outcome = run();
        EXPECT_FALSE(outcome.success);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the bytes of both workbooks
        // when they differ.
        EXPECT_TRUE(platform::read_file(config::paths().EXCEL_FILE_PATH) == before);
        EXPECT_THAT(outcome.message.toStdString(), testing::StartsWith("Export Error: "));
        return outcome.message.toStdString();
    }
};

// No workbook exists yet, so the export makes one, in which 'Sheet1' stays empty. The three tables
// are the profile and the two clinics; the technicians' processes get no sheet. The price column
// loses its "(USD)", the id is left out, and '007' in the extra column stays a text with its
// zeros.
TEST_F(Export, WritesAFormattedSheetForEachClinicAndNoSecrets)
{
    EXPECT_EQ(export_to_excel(), (Outcome{true, "Successfully exported 3 tables (Formatting applied)."}));

    EXPECT_THAT(
        openpyxl(R"py(
        for sheet in load():
            print(sheet.title, *rows(sheet), sep='\n')
    )py"),
        ElementsAre("Sheet1", "My Info",
                    "['My Name', 'My Address', 'My Phone', 'My Email', 'Payment Method', 'technicians']",
                    "['Lab', '1 Main St', '0501', 'lab@bright.test', 'Cash', 'Anna, Ivan']", "Bright Smile",
                    "['Work', 'Unit Price', 'Address', 'Doctor', 'Doctor Email']",
                    "['Crown', 150, '2 High St', 'Dr. Lee', 'lee@clinic.test']",
                    "['=Inlay', 99.95, '2 High St', None, None]", "Добрий Зуб",
                    "['Work', 'Unit Price', 'Address', 'Doctor', 'Doctor Email', 'Note']",
                    "['Вінір', 1200, 'Київ', 'Іваненко', None, '007']"));
    // Each row is printed as the set of its cells' fonts, so a single element proves that the
    // whole row looks alike. The profile's sheet keeps the default look, while a clinic's has a
    // bold header and a width for each column, 20.0 for the extra 'Note'. The last line searches
    // every part of the package, not only the cells, for the password and the mail server.
    EXPECT_THAT(openpyxl(R"py(
        for sheet in load()['My Info'], load()['Добрий Зуб']:
            print([column.width for column in sheet.column_dimensions.values()])
            print(*[{(cell.font.name, cell.font.sz, cell.font.b) for cell in row} for row in sheet])
        print('hunter2' in str(entries()), 'smtp' in str(entries()))
    )py"),
                ElementsAre("[]", "{('Calibri', 11.0, False)} {('Calibri', 11.0, False)}",
                            "[45.0, 24.0, 50.0, 25.0, 30.0, 20.0]",
                            "{('Arial', 13.0, True)} {('Arial', 13.0, False)}", "False False"));
}

TEST_F(Export, ComesBackUnchangedThroughAnImport)
{
    // Nine stale rows are more than the three that the clinic will have, so rows left over from
    // the old sheet would come back with the import.
    openpyxl("save({'Bright Smile': [['Work', 'Unit Price']] + [['Stale', 1]] * 9, 'Clinics': [['mine']]})");
    // A row without a work but with a doctor must survive the round trip too.
    directory_sql("INSERT INTO Bright_Smile VALUES (2, '', 0.0, '', 'Brown', 'brown@example.test')");
    // Naming the columns keeps the comparison free of the ids and of the column order in a table
    // that the import makes anew.
    const QString lists = R"sql(SELECT Work, "Unit Price (USD)", Address, Doctor, "Doctor Email" FROM )sql";
    const auto contents = [&] {
        return directory_sql(lists + "Bright_Smile") + directory_sql(lists + "Добрий_Зуб")
               + directory_sql("SELECT * FROM My_Info");
    };
    const QStringList before = contents();

    ASSERT_TRUE(export_to_excel().success);
    // Three kinds of loss: a missing table, an emptied one and a cleared field. Equal contents
    // afterwards can only have come from the workbook.
    directory_sql("DROP TABLE Bright_Smile");
    directory_sql("DELETE FROM Добрий_Зуб");
    directory_sql("UPDATE My_Info SET technicians = ''");
    ASSERT_TRUE(importer::migrate_all_sheets().success);

    EXPECT_EQ(contents(), before);
    // Sheets that were there keep their places, the user's 'Clinics' among them, and new ones
    // follow at the end.
    EXPECT_THAT(openpyxl("print(load().sheetnames)"),
                ElementsAre("['Bright Smile', 'Clinics', 'My Info', 'Добрий Зуб']"));
}

TEST_F(Export, WritesEachTableIntoTheSheetThatTheImportTookItFrom)
{
    // The user's own names, one stored as a spreadsheet program may store a "_"; the workbook that an export
    // which added a sheet of its own beside the user's left behind; a sheet that only looks like the
    // profile's.
    const struct {
        QString names;
        QString table;
    } cases[] = {
        {"'Smile_Clinic'", "Smile_Clinic"},
        {"'Клініка_Усмішка'", "Клініка_Усмішка"},
        {"'Smile_x005F_Clinic'", "Smile_Clinic"},
        {"'Smile_Clinic', 'Smile Clinic'", "Smile_Clinic"},
        {"'Smile Clinic', 'my info'", "Smile_Clinic"},
    };
    // Joins the profile with the clinic without a condition, so a single line comes out only if
    // each table has exactly one row.
    const QString prices = R"sql(SELECT "My Name", Work, "Unit Price (USD)" FROM My_Info, )sql";
    for (const auto& [names, table] : cases) {
        SCOPED_TRACE(names.toStdString());
        openpyxl(QString(R"py(
            names = [%1]
            save({f'S{index}': [['Work', 'Unit Price'], ['Crown', 150 + index]] for index in range(len(names))}
                 | {'My Info': [['My Name'], ['Lab']], 'Notes': [['mine']]})
            rename_sheets(names)
        )py")
                     .arg(names));
        const Outcome imported = importer::migrate_all_sheets();
        ASSERT_TRUE(imported.success);
        // Counted before the export, so that a sheet added beside the user's own shows as a higher
        // number.
        const QStringList tabs = openpyxl("print(len(load().sheetnames))");

        directory_sql(R"sql(UPDATE My_Info SET "My Name" = 'Edited')sql");
        // Were the price written to another sheet than the one the import reads, the second import
        // would bring back 150 instead of 175.
        directory_sql("UPDATE " + table + R"sql( SET "Unit Price (USD)" = 175)sql");
        ASSERT_TRUE(export_to_excel().success);
        EXPECT_EQ(openpyxl("print(len(load().sheetnames))"), tabs);
        const Outcome again = importer::migrate_all_sheets();

        EXPECT_TRUE(again.success);
        // The first import also reports the seeded clinics that it deletes, so the second log may
        // be shorter, but it must not hold a new line.
        EXPECT_THAT(again.message.split('\n'), testing::IsSubsetOf(imported.message.split('\n')));
        EXPECT_THAT(directory_sql(prices + table), ElementsAre("Edited|Crown|175.0"));
    }
}

TEST_F(Export, GivesAClinicsSheetTheCaseOfItsNewNameInPlace)
{
    // Both spellings become the table smile_clinic. The sheet must take the new case and keep its
    // own separator, an underscore or a space.
    for (const auto& [name, renamed] :
         {std::pair{"smile_clinic", "Smile_Clinic"}, {"smile clinic", "Smile Clinic"}}) {
        SCOPED_TRACE(name);
        openpyxl(QString(R"py(
            save({'My Info': [['My Name'], ['Lab']], 'S0': [['Work', 'Unit Price'], ['Crown', 150]],
                  'Notes': [['mine']]})
            rename_sheets(['%1'])
        )py")
                     .arg(name));
        ASSERT_TRUE(importer::migrate_all_sheets().success);

        // SQLite refuses a new name that differs only in case.
        database::rename_clinic("smile_clinic", "Moved");
        database::rename_clinic("Moved", "Smile_Clinic");
        ASSERT_TRUE(export_to_excel().success);
        // A second import shows that the recased sheet still means the same clinic: there must be
        // one table for it, not two.
        ASSERT_TRUE(importer::migrate_all_sheets().success);

        EXPECT_THAT(openpyxl("print(*load().sheetnames, sep='\\n')"),
                    ElementsAre("My Info", renamed, "Notes"));
        EXPECT_THAT(table_names(), ElementsAre("My_Info", "Smile_Clinic", "Tech_Processes"));
    }
}

TEST_F(Export, RefusesAClinicThatCannotHaveASheet)
{
    // 31 characters are the longest name that a sheet can have. This clinic stays in the database
    // during the loop below, where only the added one may cause the refusal.
    directory_sql("CREATE TABLE " + QString(31, u'ж') + " (Work)");
    ASSERT_TRUE(export_to_excel().success);

    // The last name differs from the seeded 'Добрий Зуб' only in case. SQLite folds the case of
    // ASCII letters alone and so keeps both tables, but a workbook cannot hold both sheets.
    for (const QString& name : {QString(32, u'ж'), QString("A/B Dental"), QString("[1]"), QString("Smiths'"),
                                QString("добрий зуб")}) {
        // A table has underscores where its sheet has spaces, and the quotes let SQL take the
        // slash, the brackets and the apostrophe. The message must show the name with its spaces
        // again.
        const QString table = '"' + QString(name).replace(' ', '_') + '"';
        directory_sql("CREATE TABLE " + table + " (Work)");
        EXPECT_THAT(failure(), testing::HasSubstr('\'' + name.toStdString() + '\''));
        // Dropped at once, so that the next name is refused for its own sake.
        directory_sql("DROP TABLE " + table);
    }
}

TEST_F(Export, AFailureLeavesTheWorkbookAsItWas)
{
    const auto on_full_disk = [] {
        // The limit ends when the lambda returns, before failure() reads the workbook again.
        const support::FullDisk disk(50'000);
        return export_to_excel();
    };
    // 99 rows of 999 random bytes do not compress below some 99'000 bytes, about twice the 50'000
    // given to the disk, so the export cannot finish its new workbook.
    openpyxl("import os; save({'Notes': [[os.urandom(999).hex()] for _ in range(99)]})");
    EXPECT_THAT(failure(on_full_disk), testing::HasSubstr("Sample.xlsx"));
    // The pattern would also find a half-written draft beside the workbook.
    EXPECT_THAT(QDir(config::paths().BASE_DIR).entryList({"Sample*"}), ElementsAre("Sample.xlsx"));

    // A zip keeps its directory at the end, so a file cut to 3000 bytes cannot be opened as one.
    // failure() checks that the export leaves even this file alone.
    openpyxl("open(path, 'r+').truncate(3000)");
    failure();
}

// A sheet must have a part that nothing else uses, or writing one sheet would change another. The
// damages give two sheets one part, also by a path that comes down to sheet1.xml once its dots are
// resolved and its case ignored, or point a sheet at the styles, at no part or at a part that is
// gone.
TEST_F(Export, RefusesAWorkbookThatItCouldNotReadBack)
{
    const QString shared_part = "The workbook is damaged: the sheet '%1' has no part of its own";
    std::vector<std::pair<QString, QString>> workbooks{
        {"patch({book_path: book.replace('r:id=\"rId2\"', 'r:id=\"rId1\"')})",
         shared_part.arg("Bright Smile")},
        {"patch({links_path: links.replace('/xl/worksheets/sheet2.xml', "
         "'worksheets/../Worksheets/SHEET1.xml')})",
         shared_part.arg("My Info")},
        {"patch({links_path: links.replace('/xl/worksheets/sheet3.xml', 'styles.xml')})",
         shared_part.arg("Notes")},
        {"patch({book_path: book.replace(' r:id=\"rId3\"', '')})", shared_part.arg("Notes")},
        {"patch({'xl/worksheets/sheet3.xml': None})", shared_part.arg("Notes")},
        // The prices would read back as dates.
        {"patch({'xl/styles.xml': entries()['xl/styles.xml'].replace(b'<numFmts count=\"0\"/>', "
         "b'<numFmts count=\"1\"><numFmt numFmtId=\"0\" formatCode=\"yyyy-mm-dd\"/></numFmts>')})",
         "The workbook is damaged: its general number format shows dates"},
    };
    // These parts belong to the whole workbook.
    for (const QString kind : {"sharedStrings", "styles", "calcChain"}) {
        // Only the type of the relationship changes: the part of 'Notes' is still there, but is
        // declared to be one that all sheets depend on.
        workbooks.emplace_back(
            "patch({links_path: links.replace('worksheet\" Target=\"/xl/worksheets/sheet3.xml', '" + kind
                + "\" Target=\"/xl/worksheets/sheet3.xml')})",
            shared_part.arg("Notes"));
    }
    for (const auto& [damage, error] : workbooks) {
        SCOPED_TRACE(damage.toStdString());
        // The three sheets get rId1 to rId3 and sheet1.xml to sheet3.xml in the order of saving.
        // The damage runs last in the same script, so it can use the names defined before it.
        openpyxl("save({'My Info': [['My Name'], ['old']], 'Bright Smile': [['Work'], ['old']], 'Notes': "
                 "[['mine']]})\n"
                 "book_path, links_path = 'xl/workbook.xml', 'xl/_rels/workbook.xml.rels'\n"
                 "book, links = (entries()[name].decode() for name in (book_path, links_path))\n"
                 + damage);
        EXPECT_EQ(failure(), "Export Error: " + error.toStdString());
    }
    // The peak belongs to the process and does not fall again, so tests that ran before in the
    // same process count too. Without a measurement the 0 lets the check pass.
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Export, LeavesASheetThatIsTooLargeToReadAsItIs)
{
    // 64 KB of 15.5 million empty cells: more nodes than a document may take. Its text is shared, as a
    // spreadsheet program shares every text.
    openpyxl(R"py(
        save({'My Info': [['My Name'], ['old']], 'Notes': [['mine']]})
        add_entry('sharedStrings', f'<sst xmlns="{MAIN}"><si><t>mine</t></si></sst>')
        cells = '<c t="s"><v>0</v></c>' + '<c/>' * 15_500_000
        patch({'xl/worksheets/sheet2.xml': sheet_xml(f'<row>{cells}</row>')}, level=9)
    )py");
    // Digests keep the compared output short. The shared strings are checked as well, because the
    // unread sheet refers to its text by index 0: renumbering the strings would change what it
    // shows.
    const QString print_notes = R"py(
        import hashlib
        for part in 'worksheets/sheet2', 'sharedStrings':
            print(hashlib.sha256(entries()[f'xl/{part}.xml']).digest())
    )py";
    const QStringList notes = openpyxl(print_notes);

    EXPECT_TRUE(export_to_excel().success);
    EXPECT_EQ(openpyxl(print_notes), notes);
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Export, NamesTheSheetThatIsTooLargeToWriteInTheLaboratorysLanguage)
{
    openpyxl("save({'Notes': [['mine']]})");
    // Too many cells to build the sheet; texts that unpack to more than a workbook may.
    const struct {
        // Ends a statement that begins with the numbers 1 to 150000; the condition picks how many
        // of them become rows. In the second case each text is 30'000 zeros long, so 2300 rows
        // make 69 million characters that compress to very little.
        QString rows;
        QString language;
        QString message;
    } cases[] = {
        {"INSERT INTO Bright_Smile (Work) SELECT 'Cap' FROM n WHERE i <= 150000", "en",
         "Export Error: The sheet 'Bright Smile' is too large. Make the clinic's price list shorter."},
        {"INSERT INTO Bright_Smile (Work) SELECT hex(zeroblob(15000)) FROM n WHERE i <= 2300", "uk",
         "Помилка експорту: Аркуш 'Bright Smile' завеликий. Скоротіть прайс-лист клініки."},
    };
    for (const auto& [rows, language, message] : cases) {
        SCOPED_TRACE(rows.toStdString());
        // Removes the rows of the case before, so that each case fails by its own size alone.
        directory_sql("DELETE FROM Bright_Smile");
        directory_sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000) "
                      + rows);
        directory_sql("UPDATE My_Info SET language = '" + language + "'");
        const QByteArray before = platform::read_file(config::paths().EXCEL_FILE_PATH);
        EXPECT_EQ(export_to_excel(), (Outcome{false, message}));
        EXPECT_TRUE(platform::read_file(config::paths().EXCEL_FILE_PATH) == before);
    }
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Export, NamesTheSheetThatDoesNotFitBesideTheOthers)
{
    // A sheet of the user's that the reader takes, but beside which the clinic makes too much to unpack.
    openpyxl(R"py(
        save({'Notes': [['mine']]})
        patch({'xl/worksheets/sheet2.xml': sheet_xml('<row><c><v>1</v></c></row>' * 2_170_000)}, level=9)
    )py");
    // The import tests take a list of 30'000 such rows and export it again, so the clinic is not
    // too large by itself. The user's sheet adds 2'170'000 rows of 26 bytes, about 56 MB once
    // unpacked.
    directory_sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                  "INSERT INTO Bright_Smile (Work, \"Unit Price (USD)\", Address, Doctor, \"Doctor Email\") "
                  "SELECT 'Crown', 150, '2 High St', 'Dr. Lee', 'lee@clinic.test' FROM n");

    EXPECT_EQ(failure(), "Export Error: The sheet 'Bright Smile' does not fit beside the other sheets: the "
                         "workbook would be too large. Make the clinic's price list shorter, or move other "
                         "sheets to another workbook.");
    EXPECT_LT(peak_memory().value_or(0), kMemoryBound);
}

TEST_F(Export, SaysInTheLaboratorysLanguageThatTheWorkbookIsTooLargeToOpen)
{
    // Refused before any sheet is written, so that none can be named.
    QFile workbook(config::paths().EXCEL_FILE_PATH);
    // Opening creates the file and resize() stretches it to 65 MB without any zip inside. That the
    // message speaks of the size shows that the size is checked before the contents.
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly) && workbook.resize(65 << 20));
    workbook.close();
    EXPECT_EQ(failure(), "Export Error: The workbook is too large to be opened.");

    directory_sql("UPDATE My_Info SET language = 'uk'");
    EXPECT_EQ(export_to_excel(), (Outcome{false, "Помилка експорту: Книга завелика, щоб її відкрити."}));
}

TEST_F(Export, ReportsADatabaseThatCannotBeMade)
{
    // The database's path becomes a link into the folder 'gone', which this test does not make, so
    // no new database can appear there.
    QFile::remove(config::paths().DB_PATH);
    QFile::link(lab_.scratch("gone/directory.db"), config::paths().DB_PATH);

    EXPECT_EQ(export_to_excel(), (Outcome{false, "Database file not found."}));
    // The export must stop before it makes a workbook, or an empty one would be left behind.
    EXPECT_FALSE(QFile::exists(config::paths().EXCEL_FILE_PATH));
}

} // namespace
