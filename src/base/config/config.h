#pragma once

#include "config/environment.h"

#include <optional>

namespace config {

/// Where the program's folders and files lie.
struct Paths {
    QString BASE_DIR;
    QString BUNDLE_DIR;
    QString INTERNAL_TEETH_DIR; ///< The shipped tooth pictures.
    QString TEETH_DIR;          ///< The tooth pictures in use, which the laboratory may replace.
    QString FONT_REGULAR;
    QString FONT_BOLD;
    QString DB_PATH;
    QString DB_HISTORY_PATH;
    QString EXCEL_FILE_PATH;
    QString TEMP_DIR;
    QString BACKUP_DIR;
    QString SETTINGS_FILE;
};

/// Fixes the paths, refreshes the tooth pictures and makes the temporary folder. Call it before anything
/// else here, while no other thread runs. Throws `platform::Error` when the base folder cannot be written.
void load(Environment environment);

const Environment& environment();
const Deployment& deployment();
const Paths& paths();

/// The local time.
QDateTime now();

/// The first workbook of a folder in sorted order, or "Sample.xlsx" there.
QString find_excel_file(const QString& directory);

/// The laboratory's QR picture, when it has one.
std::optional<QString> get_qr_path();

/// One temporary file per document name, so that a PDF held by a viewer does not block another.
QString get_temp_pdf_path(const QString& invoice_num = "preview");

/// Deletes the temporary PDFs, as far as they can be deleted.
void clear_temp_folder();

/// Opens an existing file or folder with its default application. Throws `platform::Error`.
void open_file(const QString& path);

} // namespace config
