#pragma once

#include "importer/xlsx/bounds.h"
#include "importer/xlsx/package.h"
#include "records/table.h"

namespace importer::xlsx {

/// Whether a number format shows a number as a date or a time.
bool is_date_format(QString code);

/// "A" for column 0, "AA" for column 26.
QString column_letters(qsizetype column);

/// The column of a reference such as "AA7". Throws `platform::Error` when no sheet has it.
qsizetype column_of(std::string_view reference);

/// Turns the cell elements of a workbook into values.
class CellReader {
public:
    /// The workbook's texts are kept within `allowance`.
    CellReader(const Package& package, Allowance& allowance);

    /// A formula gives its last result, a date its ISO text and a boolean 1 or 0. An error and an empty
    /// text are missing values.
    records::Cell value_of(pugi::xml_node cell) const;

private:
    QString shared_string(pugi::xml_node index) const;
    records::Cell number_or_date(const QString& text, unsigned style) const;

    QStringList shared_strings_;
    QList<bool> style_shows_date_;
    bool counts_from_1904_ = false;
};

} // namespace importer::xlsx
