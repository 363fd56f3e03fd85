#pragma once

#include "fuzz.h"
#include "importer/xlsx/archive.h"
#include "records/table.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

/// What the targets of the workbook share. An input is an xlsx file as it stands, or, when it starts with
/// "@@ ", its entries as text: each a line "@@ <path>" and then its content. Fuzzing changes the XML of such
/// an input far better than it changes compressed bytes.
namespace fuzz {

/// The input as a file of a folder that lasts the run; nothing when it cannot be packed.
inline std::optional<QString> workbook_file(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath("workbook.xlsx");

    QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (content.startsWith("@@ ")) {
        constexpr QByteArrayView kMark = "\n@@ ";
        content.prepend('\n');
        importer::xlsx::Entries entries;
        const auto find = [&](auto what, qsizetype from) {
            const qsizetype found = content.indexOf(what, from);
            return found < 0 ? content.size() : found;
        };
        for (qsizetype start = 0; start < content.size();) {
            const qsizetype path = start + kMark.size();
            const qsizetype end_of_path = find('\n', path);
            const qsizetype next = find(kMark, end_of_path);
            entries[QString::fromUtf8(content.mid(path, end_of_path - path))] =
                content.mid(end_of_path + 1, next - end_of_path - 1);
            start = next;
        }
        try {
            content = importer::xlsx::zip(entries);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        fail("the input can be written to a file", path);
    return path;
}

inline QString describe(const QList<records::Table>& tables)
{
    QStringList lines;
    for (const records::Table& table : tables) {
        lines.append(table.name + ": " + table.columns.join(" | "));
        for (const records::Table::Row& row : table.rows) {
            QStringList cells;
            for (const records::Cell& cell : row)
                cells.append(records::cell_text(cell));
            lines.append("    " + cells.join(" | "));
        }
    }
    return lines.join('\n');
}

} // namespace fuzz
