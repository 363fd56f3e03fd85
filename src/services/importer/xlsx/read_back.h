#pragma once

#include "importer/xlsx/package.h"
#include "importer/xlsx/writer.h"

#include <optional>

namespace importer::xlsx {

/// What each tab of a workbook must hold once sheets are written into it: a written sheet reads back as it
/// was given, and every other sheet keeps its part byte for byte.
class ReadBack {
public:
    /// `package` is the workbook before the sheets are written into it. Throws `platform::Error` when what
    /// its sheets share cannot be read.
    ReadBack(const Package& package, const QList<Sheet>& sheets);

    /// Throws `platform::Error` unless the packed workbook holds so, each sheet in a part of its own. What
    /// keeps it from reading back is reported as such, but for a workbook that is too large to read.
    void check(const QByteArray& workbook) const;

private:
    struct Tab {
        QString name;
        QByteArray digest;                   ///< Of the part of a sheet that stays.
        std::optional<records::Table> table; ///< Of a written sheet.
    };

    bool holds(const QByteArray& workbook) const;

    QList<Tab> tabs_;
};

} // namespace importer::xlsx
