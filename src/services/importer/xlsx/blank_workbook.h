#pragma once

#include "importer/xlsx/archive.h"

namespace importer::xlsx {

/// The least that makes a workbook: one empty sheet, "Sheet1".
Entries blank_workbook();

} // namespace importer::xlsx
