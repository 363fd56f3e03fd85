#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The whole content of a file. Throws `Error`.
QByteArray read_file(const QString& path);

/// Replaces the file with `content`, or leaves it as it was. Throws `FileHeldOpen` when the file cannot be
/// opened or replaced, and `Error` when the content cannot be written, as on a full disk.
void write_file(const QString& path, const QByteArray& content);

} // namespace platform
