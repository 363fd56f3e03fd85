#pragma once

#include <QStringList>

namespace support {

/// Runs Python on the workbook of the current `Lab`, with the functions of workbook_peer.py, and returns the
/// printed lines. Throws when it fails.
QStringList openpyxl(const QString& snippet);

} // namespace support
