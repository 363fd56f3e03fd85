#pragma once

#include "importer/xlsx/package.h"
#include "importer/xlsx/writer.h"

namespace importer::xlsx {

/// What each tab of a workbook must read back as once sheets are written into it: the written sheets as
/// they were given, every other sheet as it read before. Keeps a digest of each, not the tables.
class ReadBack {
public:
    /// Reads the sheets of `package` that `sheets` leave as they are. Throws `platform::Error`.
    ReadBack(const Package& package, const QList<Sheet>& sheets);

    /// Throws `platform::Error` unless the packed workbook reads back so, each sheet in a part of its own.
    void check(const QByteArray& workbook) const;

private:
    struct Tab {
        QString name;
        QByteArray digest;
    };

    QList<Tab> tabs_;
};

} // namespace importer::xlsx
