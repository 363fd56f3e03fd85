#pragma once

#include "records/table.h"

#include <ostream>

/// Runs Python on the laboratory's workbook with the helpers of peer.py, and returns the printed lines.
QStringList openpyxl(const QString& snippet);

namespace records {
void PrintTo(const Table& table, std::ostream* out);
}
