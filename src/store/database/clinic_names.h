#pragma once

#include <QString>

/// Each clinic is a table of the directory database, named after it.
namespace database {

inline constexpr auto kProfileTable = "My_Info";
inline constexpr auto kProcessesTable = "Tech_Processes";

/// "North Side" gives "North_Side".
QString table_name_of(const QString& clinic_name);
QString clinic_name_of(const QString& table_name);

/// A name that begins like those of SQLite's own tables.
bool belongs_to_sqlite(const QString& table_name);

/// A name that no clinic may take: one of SQLite's, or one of the program's own in any ASCII case, as
/// SQLite itself compares table names.
bool is_reserved_name(const QString& table_name);

/// Whether an existing table is a price list: neither the program's own nor SQLite's.
bool is_clinic_table(const QString& table_name);

} // namespace database
