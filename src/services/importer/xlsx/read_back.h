#pragma once

#include "importer/xlsx/package.h"
#include "importer/xlsx/writer.h"

#include <optional>

namespace importer::xlsx {

/// Where a sheet is written: in the place of one of the workbook's sheets, or after the last one.
struct Placement {
    std::optional<qsizetype> tab; ///< The position of the sheet that it replaces.
    QString name;
};

/// Each sheet replaces the first of the `tabs` that it takes the place of, else the one of its name, case
/// aside. A replaced sheet keeps its name but for the case of the letters that the written one has too: so no
/// two sheets come to share a name.
QList<Placement> placements(const QList<SheetEntry>& tabs, const QList<Sheet>& sheets,
                            const TakesPlaceOf& takes_place_of);

/// What each tab of a workbook must hold once sheets are written into it: a written sheet reads back as it
/// was given, and every other sheet keeps its part byte for byte.
class ReadBack {
public:
    /// `package` is the workbook before the sheets are written into it, as `placements` place them. Throws
    /// `platform::Error` when what its sheets share cannot be read.
    ReadBack(const Package& package, const QList<Sheet>& sheets, const QList<Placement>& placements);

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
