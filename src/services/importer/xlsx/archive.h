#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace importer::xlsx {

/// Programs differ in the case in which they spell the path of one entry.
struct PathOrder {
    bool operator()(const QString& left, const QString& right) const
    {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};

/// The files of a zip archive by their paths.
using Entries = std::map<QString, QByteArray, PathOrder>;

/// Throws `platform::Error` when the archive is damaged or larger than a workbook may be (bounds.h).
Entries unzip(const QByteArray& archive);
Entries unzip_file(const QString& path);

/// Throws `platform::Error` when the entries are more than `unzip` would take back.
QByteArray zip(const Entries& entries);

} // namespace importer::xlsx
