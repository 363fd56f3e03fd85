#pragma once

#include "records/outcome.h"

/// Moves the profile and the price lists between the directory database and the laboratory's workbook. Both
/// directions block, so they belong on a worker thread; a failure leaves everything as it was.
namespace importer {

/// Takes the daily backup, then makes the database mirror the workbook: a clinic without a sheet is removed.
/// The message is a log with a line per event. A sheet that fails keeps its old rows, and the import as a
/// whole fails when no other sheet was taken. Throws `platform::Error` when the directory database
/// cannot be backed up.
records::Outcome migrate_all_sheets();

/// Writes a sheet per table, without the mail account and the local settings, into the sheet that the import
/// takes for the table where the workbook has one. Other sheets stay as they are.
records::Outcome export_to_excel();

} // namespace importer
