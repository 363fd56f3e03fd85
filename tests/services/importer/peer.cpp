/*
 * Lets a test see the workbook through an independent program: the snippet runs in a Python
 * process of its own, whose output comes back as lines without the blank ones, while a printer
 * makes failed table comparisons legible.
 */
#include "peer.h"

#include "config/config.h"
#include "support/printers.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList openpyxl(const QString& snippet)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-X", "utf8", PEER_SCRIPT, config::paths().EXCEL_FILE_PATH, snippet});
    // A failed run marks the test as failed but does not stop it, so the caller still gets
    // whatever was printed.
    EXPECT_TRUE(python.waitForFinished(-1) && python.exitCode() == 0) << python.readAllStandardError().data();
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void records::PrintTo(const Table& table, std::ostream* out)
{
    *out << '\n' << table.name.toStdString() << ": " << table.columns.join(" | ").toStdString();
    for (const Table::Row& row : table.rows) {
        *out << "\n   ";
        // Text stands in quotes, so that "7" differs from the number 7 and "-" from the dash of a
        // missing cell.
        for (const Cell& cell : row)
            *out << ' '
                 << qUtf8Printable(std::holds_alternative<QString>(cell) ? '"' + cell_text(cell) + '"'
                                   : is_missing(cell)                    ? "-"
                                                                         : cell_text(cell));
    }
}
