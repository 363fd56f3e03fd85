/*
 * Checks the workbook reader, writer and read-back check against openpyxl, an independent
 * implementation. Python snippets build or patch the workbook at path_, and the C++ code then
 * reads or rewrites that same file. The result is judged by read(), or by a further snippet that
 * looks at cells or at the raw parts of the package. The snippets find the file through
 * config::paths() as the fixture does, so both sides work on one path without passing it along.
 */
#include "importer/xlsx/read_back.h"
#include "importer/xlsx/reader.h"
#include "importer/xlsx/writer.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/lab.h"
#include "support/workbook_peer.h"

namespace {

using records::Table;
using support::openpyxl;
using testing::ElementsAre;

class Xlsx : public testing::Test {
protected:
    QList<Table> read() const { return importer::xlsx::read_workbook(path_); }

    void write(const Table& table) const
    {
        // The fixed fonts let a test recognise cells that the writer made: Arial marks the new
        // sheet beside one that openpyxl left in Calibri.
        const importer::xlsx::Formatting formatting{{45}, {"Arial", 13, true}, {"Arial", 13}};
        importer::xlsx::write_sheets(path_, {{table, formatting}});
    }

    // Members are initialised in the order of declaration, so lab_ must stay first: path_ is taken
    // from the configuration after the lab has been set up.
    support::Lab lab_;
    QString path_ = config::paths().EXCEL_FILE_PATH;
};

TEST_F(Xlsx, ReadsEveryFormOfCell)
{
    // The sheet is patched in as raw XML with a namespace prefix, and many cells and rows have no
    // "r" attribute. Such a cell stands right after the one before it, and such a row after the
    // row before: the cell behind B8 is C8, and the row behind row 8 is row 9.
    openpyxl(R"py(
        save({'Cells': []})
        add_entry('sharedStrings', f'''<x:sst xmlns:x="{MAIN}">
            <x:si><x:t>shared</x:t></x:si>
            <x:si><x:r><x:rPr><x:b/></x:rPr><x:t>rich</x:t></x:r><x:r><x:t xml:space="preserve"> </x:t></x:r>
                <x:r><x:t>текст</x:t></x:r><x:rPh><x:t>phonetic</x:t></x:rPh></x:si>
            <x:si><x:t>a_x000D_b_x005F_x0041__xZZZZ_</x:t></x:si></x:sst>''')
        patch({'xl/worksheets/sheet1.xml': f'''<x:worksheet xmlns:x="{MAIN}"><x:sheetData>
            <x:row><x:c t="s"><x:v>0</x:v></x:c><x:c><x:v>2026</x:v></x:c>
                <x:c r="AB1" t="inlineStr"><x:is><x:t>far</x:t></x:is></x:c></x:row>
            <x:row><x:c t="s"><x:v>1</x:v></x:c><x:c t="s"><x:v>2</x:v></x:c>
                <x:c t="b"><x:v>1</x:v></x:c></x:row>
            <x:row r="7"><x:c r="A7" s="0"/><x:c r="F7" t="inlineStr"><x:is><x:t/></x:is></x:c></x:row>
            <x:row r="8"><x:c r="B8"><x:f>1+1.5</x:f><x:v>2.5</x:v></x:c><x:c t="b"><x:v>0</x:v></x:c>
                <x:c r="AB8" t="str"><x:f>"a"</x:f><x:v>a &amp; b</x:v></x:c></x:row>
            <x:row><x:c t="e"><x:v>#DIV/0!</x:v></x:c><x:c t="d"><x:v>2026-03-05T00:00:00</x:v></x:c>
                <x:c><x:f>A1</x:f></x:c><x:c r="AB9"><x:v>1.5E+3</x:v></x:c></x:row>
            </x:sheetData></x:worksheet>'''})
    )py");

    // Column C has no heading but holds values, so it gets a made-up name, while the empty columns
    // up to AB vanish, F with its empty text among them, as does the blank row 7. The phonetic run
    // is left out of "rich текст". In the third string _x000D_ becomes a carriage return, _x005F_
    // becomes an underscore that starts no new escape, and _xZZZZ_ stays because it is not
    // hexadecimal. The error and the formula without a stored result count as missing.
    EXPECT_THAT(read(), ElementsAre(Table{"Cells",
                                          {"shared", "2026", "Column C", "far"},
                                          {{"rich текст", "a\rb_x0041__xZZZZ_", 1.0, {}},
                                           {{}, 2.5, 0.0, "a & b"},
                                           {{}, "2026-03-05", {}, 1500.0}}}));
}

// A date is stored as a count of days that depends on the calendar: 5 March 2026 is 46086 from
// 1900 and 44624 from 1904. Only the number format tells it from a price. The formats of D2 and E2
// do contain the letter d, but in quotes, in brackets or after a backslash, where it is no date
// code.
TEST_F(Xlsx, TellsDatesFromPricesInBothCalendars)
{
    for (const QString calendar : {"WINDOWS_1900", "MAC_1904"}) {
        openpyxl(QString(R"py(
            from datetime import date, datetime, time
            row = [date(2026, 3, 5), datetime(2026, 3, 5, 14, 30), time(9, 15), 150, 7]
            book = book_of({'S': [list('abcde'), row]})
            book.epoch = openpyxl.utils.datetime.CALENDAR_%1
            book['S']['A2'].number_format = 'mm-dd-yy'
            book['S']['D2'].number_format = '0.00 "USD";[Red]0.00 [$USD]'
            book['S']['E2'].number_format = r'0\d'
            book.save(path)
        )py")
                     .arg(calendar));

        EXPECT_THAT(read().first().rows,
                    ElementsAre(Table::Row{"2026-03-05", "2026-03-05 14:30:00", "09:15:00", 150.0, 7.0}));
    }
}

TEST_F(Xlsx, WritesAnyTextAsText)
{
    // Each text would change if written carelessly: "=1+1" into a formula, "007" into 7, and
    // "_x0041_" into "A" on reading. The bell is not allowed in XML and needs an escape. In
    // "_x000D\a" that escape would complete another one: _x000D followed by _x0007_ contains
    // _x000D_, which reads as a carriage return. The sum 0.1 + 0.2 needs 17 digits to come back
    // equal.
    const Table table{"R&D \"Зуб\"",
                      {"a", "b", "c"},
                      {{"=1+1", " <a>\r\n ", "007"},
                       {"bell\a _x0041_ 🦷", " ", 0.1 + 0.2},
                       {"_x000D\a", "_x0041_\a", 1.0}}};
    write(table);

    // The table lands behind a sheet that was there before, hence last() here and worksheets[1]
    // below; row 2 is the first one under the headings.
    EXPECT_EQ(read().last(), table);
    EXPECT_THAT(openpyxl("print([(cell.data_type, cell.value) for cell in load().worksheets[1][2]])"),
                ElementsAre(R"([('s', '=1+1'), ('s', ' <a>\r\n '), ('s', '007')])"));
}

TEST_F(Xlsx, ReplacesASheetWithoutATraceAndLeavesTheOthersAlone)
{
    // The old sheet differs from the new one in case, 'smile' against 'Smile', and still has to be
    // replaced rather than joined by a second one. It carries what can outlive a sheet: shared
    // strings, a comment, a hyperlink, a print area, a filter and an entry in the calculation
    // chain. The font of B1 in 'Notes' differs from the writer's body font just by being italic,
    // so a match by name and size alone would mix them up.
    openpyxl(R"py(
        book = book_of({'smile': [['Work'], ['secret'], ['=1+1'], ['secret']],
                        'Notes': [['Work', 'mine', '=2*3']]})
        book['smile']['A1'].comment = openpyxl.comments.Comment('secret', 'me')
        book['smile']['A2'].hyperlink = 'https://secret.example'
        book['Notes']['A1'].comment = openpyxl.comments.Comment('kept', 'me')
        book['Notes']['B1'].font = openpyxl.styles.Font(name='Arial', size=13, italic=True)
        book['smile'].print_area = book['smile'].auto_filter.ref = 'A1:A4'
        book['Notes'].print_area = 'A1:C1'
        book.defined_names.append(openpyxl.workbook.defined_name.DefinedName('Kept', attr_text='Notes!$A$1'))
        book.save(path)
        add_entry('calcChain', f'<calcChain xmlns="{MAIN}"><c r="A3" i="1"/></calcChain>')
    )py");
    // Taken before the write, so that the part of 'Notes' can be compared byte for byte
    // afterwards.
    const QString print_notes = "print(entries()['xl/worksheets/sheet2.xml'])";
    const QStringList notes = openpyxl(print_notes);

    write({"Smile", {"Work"}, {{"Crown"}}});

    EXPECT_EQ(openpyxl(print_notes), notes);
    EXPECT_THAT(
        openpyxl(R"py(
        import re
        print(*re.findall('<definedName .*?</definedName>', entries()['xl/workbook.xml'].decode()), sep='\n')
        print(load()['Smile'].print_area, load()['Notes'].print_area)
    )py"),
        ElementsAre(
            R"(<definedName name="Kept">Notes!$A$1</definedName>)",
            R"(<definedName name="_xlnm.Print_Area" localSheetId="1">'Notes'!$A$1:$C$1</definedName>)",
            "None ['$A$1:$C$1']"));
    // The text form of entries() shows names as well as contents of the parts, so a leftover part
    // is found even if nothing refers to it.
    EXPECT_THAT(openpyxl(R"py(
        book = load()
        print({sheet.title: rows(sheet) for sheet in book})
        print(book['Notes']['A1'].comment.text, book['Notes']['B1'].font.i, book['Smile']['A2'].font.i)
        traces = 'secret', 'calcChain', 'comment1', 'sheet1.xml.rels'
        print([trace for trace in traces if trace in str(entries())])
    )py"),
                ElementsAre("{'Smile': [['Work'], ['Crown']], 'Notes': [['Work', 'mine', '=2*3']]}",
                            "kept True False", "[]"));
}

TEST_F(Xlsx, ReadsBackWhatWasWrittenAndTheBytesOfEveryOtherSheet)
{
    openpyxl("save({'Smile': [['Work'], ['old']], 'Notes': [['mine']]})");
    const QList<importer::xlsx::Sheet> sheets{{Table{"Smile", {"Work"}, {{"Crown"}}}, std::nullopt}};
    // The package and the check are built from the file as it was before the write. Built
    // afterwards, they would compare the new workbook with itself and miss a change to 'Notes'.
    const importer::xlsx::Package package(importer::xlsx::unzip_file(path_));
    const importer::xlsx::ReadBack read_back(package, sheets,
                                             importer::xlsx::placements(package.sheets(), sheets, {}));
    importer::xlsx::write_sheets(path_, sheets);
    const QByteArray written = platform::read_file(path_);

    // The part that holds the text is changed: the cell of the written sheet, or only the bytes of the other.
    const auto changed = [&](const QString& text, const QString& change) {
        // Starts again from the written bytes, so that the second change is not laid on top of the
        // first.
        platform::write_file(path_, written);
        openpyxl(QString("patch({name: part.replace(b'%1', b'%2') for name, part in entries().items() "
                         "if b'%1' in part})")
                     .arg(text, change));
        return platform::read_file(path_);
    };
    // The unchanged workbook has to pass first; otherwise the errors expected below would prove
    // nothing about the changes. The added XML comment alters no value, so comparing cells would
    // not reveal it.
    EXPECT_NO_THROW(read_back.check(written));
    for (const QByteArray& workbook :
         {changed("Crown", "Cap"), changed("<sheetData>", "<!-- --><sheetData>")}) {
        EXPECT_THAT([&] { read_back.check(workbook); },
                    testing::ThrowsMessage<platform::Error>(
                        testing::StrEq("The workbook would not read back as it was written")));
    }
}

TEST_F(Xlsx, GivesANewSheetNoLinksLeftOverFromAnother)
{
    // 'Old' is taken out of the workbook together with its sheet part, but the links of that part
    // and its comment stay behind. A new sheet that gets the free name sheet2.xml would inherit
    // the comment "secret" unless those links are dealt with.
    openpyxl(R"py(
        import re
        book = book_of({'Notes': [['mine']], 'Old': [['gone']]})
        book['Old']['A1'].comment = openpyxl.comments.Comment('secret', 'me')
        book.save(path)
        book_path, links_path = 'xl/workbook.xml', 'xl/_rels/workbook.xml.rels'
        book, links = (entries()[name].decode() for name in (book_path, links_path))
        patch({'xl/worksheets/sheet2.xml': None, book_path: re.sub('<sheet [^>]*"Old".*?/>', '', book),
               links_path: re.sub('<Relationship [^>]*sheet2.xml.*?/>', '', links)})
    )py");

    write({"Smile", {"Work"}, {{"Crown"}}});

    EXPECT_THAT(openpyxl("print(load()['Smile']['A1'].comment)"), ElementsAre("None"));
}

TEST_F(Xlsx, DoesNotGrowWhenWrittenAgain)
{
    const Table table{"Smile", {"Work"}, {{"Crown"}}};
    const QString print_sizes = "print({name: len(content) for name, content in entries().items()})";
    write(table);
    const QStringList sizes = openpyxl(print_sizes);

    // The first write adds the sheet and this one replaces it. Styles or strings appended again on
    // each write would show as a larger part.
    write(table);

    EXPECT_EQ(openpyxl(print_sizes), sizes);
}

TEST_F(Xlsx, AddsToAWorkbookWithOtherNamespacePrefixes)
{
    // The pattern puts x: before the name in opening and closing tags but skips the XML
    // declaration, where a question mark follows the bracket. The relationship prefix becomes
    // "link" too, so the writer has to find elements and attributes by namespace, not by the usual
    // spelling.
    openpyxl(R"py(
        import re
        save({'Notes': [['mine']]})
        def prefixed(name):
            text = re.sub(r'<(/?)(?=\w)', r'<\1x:', entries()[name].decode()).replace('xmlns=', 'xmlns:x=')
            return text.replace('xmlns:r=', 'xmlns:link=').replace(' r:id=', ' link:id=')
        patch({name: prefixed(name) for name in ('xl/workbook.xml', 'xl/styles.xml')})
    )py");

    write({"Smile", {"Work"}, {}});

    EXPECT_THAT(
        openpyxl("print([(sheet.title, sheet['A1'].value, sheet['A1'].font.name) for sheet in load()])"),
        ElementsAre("[('Notes', 'mine', 'Calibri'), ('Smile', 'Work', 'Arial')]"));
}

} // namespace
