#pragma once

#include "importer/xlsx/package.h"
#include "importer/xlsx/writer.h"

namespace importer::xlsx {

/// The cell styles of a workbook. They are only added to, since other sheets refer to them by position.
class Styles {
public:
    /// A workbook without styles is given the default ones, in its `xml_namespace`.
    Styles(Package& package, const QString& xml_namespace);

    /// The style that sets this font and nothing else; it is added unless the workbook has it.
    int style_with(const Font& font);

    void save();

private:
    Package& package_;
    QString path_;
    pugi::xml_document document_;
};

} // namespace importer::xlsx
