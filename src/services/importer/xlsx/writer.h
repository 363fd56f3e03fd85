#pragma once

#include "importer/xlsx/bounds.h"
#include "records/table.h"

#include <functional>
#include <optional>

namespace importer::xlsx {

struct Font {
    QString name;
    int size = 0;
    bool bold = false;
};

struct Formatting {
    QList<int> column_widths;
    Font header_font;
    Font default_font;
};

struct Sheet {
    records::Table table;
    std::optional<Formatting> formatting;
};

/// One to 31 characters, none of : \ / ? * [ ] among them, and no apostrophe at either end.
bool is_valid_sheet_name(const QString& name);

/// Names that differ only in case cannot stand in one workbook.
bool is_same_sheet_name(const QString& left, const QString& right);

/// Whether a sheet written under the name `written` takes the place of the workbook's sheet `tab`.
using TakesPlaceOf = std::function<bool(const QString& written, const QString& tab)>;

/// What a cell of a written sheet holds: an empty text is an empty cell, a number that is not finite its
/// text.
records::Cell written_form(const records::Cell& value);

/// A sheet that cannot be written: on its own, or beside the rest of the workbook.
class SheetTooLarge : public TooLarge {
public:
    enum class Cause { Sheet, Workbook };

    SheetTooLarge(const QString& sheet, Cause cause);

    QString sheet;
    Cause cause;
};

/// Puts each sheet in the place of the first of the workbook's sheets that it takes the place of, else of the
/// sheet of its name, or else after the last one (`placements`); the other sheets stay as they are, unread,
/// and so do the texts that they share, those that only a replaced sheet used included. A workbook that does
/// not exist starts with an empty "Sheet1". The names must be valid and distinct. A workbook in which a sheet
/// has no part of its own is taken as damaged, and what was written is read back before it replaces the file.
/// Throws `platform::Error`, leaving the file as it was, and `SheetTooLarge` when what it writes is too large
/// to be read again.
void write_sheets(const QString& path, const QList<Sheet>& sheets, const TakesPlaceOf& takes_place_of = {});

/// Throws `SheetTooLarge` when the sheet is too large to be written even into a workbook of its own. Only a
/// large sheet is tried.
void check_writable(const Sheet& sheet);

} // namespace importer::xlsx
