#pragma once

#include <QString>

/// A database as files on the disk. The caller holds `lock_database` of a database that is in use.
namespace database {

/// Writes everything that is committed, the log's share too, to a file of its own. Throws.
void copy_database(const QString& db_path, const QString& new_file);

/// Throws unless the file is a complete and undamaged database with something in it.
void check_soundness(const QString& db_path);

/// Whether SQLite finds the pages of the database undamaged. Unlike `check_soundness` it does not compare the
/// indexes with their tables, which takes longer than reading them. Throws when it cannot look, for a reason
/// other than damage.
bool looks_sound(const QString& db_path);

/// What keeps SQLite from writing the database: its own file, or one beside it, that may not be written, as
/// SQLite leaves those that it made while it could only read the database. Empty when nothing is in the way.
QString what_blocks_writing(const QString& db_path);

/// Moves the log's commits into the database's own file and removes the companions, so that another file can
/// take its place. A missing or damaged database just loses its companions. Throws, with nothing lost, when
/// the database is open elsewhere or cannot be written.
void reduce_to_one_file(const QString& db_path);

} // namespace database
