// The workbook reader: what it reads of any file keeps its promises, and our writer writes it into a new
// workbook that reads back the same.
#include "workbook.h"

#include "importer/xlsx/reader.h"
#include "importer/xlsx/writer.h"
#include "platform/error.h"

#include <algorithm>

namespace {

/// Larger tables are read, but writing them again would take more time than a run should.
constexpr qsizetype kMaxCellsToWrite = 100'000;

void check_promises(const QList<records::Table>& tables)
{
    for (const records::Table& table : tables) {
        for (const QString& column : table.columns) {
            if (column.trimmed().isEmpty())
                fuzz::fail("every column has a name", fuzz::describe(tables));
        }
        for (const records::Table::Row& row : table.rows) {
            if (row.size() != table.columns.size() || std::ranges::all_of(row, records::is_missing))
                fuzz::fail("each row has a cell per column and a value", fuzz::describe(tables));
        }
    }
}

void check_round_trip(const QList<records::Table>& tables, const QString& path)
{
    qsizetype cells = 0;
    QList<importer::xlsx::Sheet> sheets;
    QList<records::Table> expected{{"Sheet1"}};
    for (records::Table table : tables) {
        cells += table.columns.size() * (table.rows.size() + 1);
        table.name = "T" + QString::number(sheets.size() + 1);
        sheets.append({table, std::nullopt});
        expected.append(table);
    }
    if (cells > kMaxCellsToWrite)
        return;

    QFile::remove(path);
    try {
        importer::xlsx::write_sheets(path, sheets);
    } catch (const platform::Error& error) {
        fuzz::fail("what was read is written again", platform::error_text(error));
    }
    const QList<records::Table> written = importer::xlsx::read_workbook(path);
    if (written != expected)
        fuzz::fail("what was read and written reads back the same",
                   fuzz::describe(expected) + "\n----\n" + fuzz::describe(written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<QString> path = fuzz::workbook_file(data, size);
    if (!path)
        return 0;

    QList<records::Table> tables;
    try {
        tables = importer::xlsx::read_workbook(*path);
    } catch (const platform::Error&) {
        return 0;
    }
    check_promises(tables);
    check_round_trip(tables, *path);
    return 0;
}
