#pragma once

#include "database/profile.h"
#include "importer/xlsx/writer.h"

/// How the tables of the directory database look as sheets, and what a sheet becomes in the database.
namespace importer {

inline constexpr auto kProfileSheet = "My Info";

/// Whether the import takes two sheets for one table, and so takes only the first of them, which the export
/// then writes: "My Info" stands for the profile alone, any other sheet for the table named after it with
/// each blank as "_", and case counts no more than among the sheets of a workbook.
bool stand_for_one_table(const QString& sheet, const QString& other);

/// Without row numbers, secrets and local settings; formatted unless it is the profile.
xlsx::Sheet sheet_from_table(const records::Table& table);

/// The first row of the profile sheet, which must have one.
database::ProfileTexts profile_from_sheet(const records::Table& sheet);

/// The sheet under its table's name, with tidied headers and values, and without the rows that hold neither a
/// work nor an address or a doctor.
records::Table table_from_sheet(const records::Table& sheet);

/// Whether the table has the two columns without which it is no price list.
bool is_price_list(const records::Table& table);

/// Adds, empty, each column of a price list that the table lacks.
records::Table with_standard_columns(records::Table table);

} // namespace importer
