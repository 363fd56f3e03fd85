#include "config/config.h"

#include "config/tooth_pictures.h"
#include "platform/console.h"
#include "platform/error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace config {
namespace {

constexpr auto kTempPdfPrefix = "Invoice_";

Environment current_environment;
Paths current_paths;

Paths paths_under(const QDir& base)
{
    const QDir bundle(":/labrevo");
    return {
        .BASE_DIR = base.path(),
        .BUNDLE_DIR = bundle.path(),
        .INTERNAL_TEETH_DIR = bundle.filePath("teeth"),
        .TEETH_DIR = base.filePath("teeth"),
        .FONT_REGULAR = bundle.filePath("DejaVuSans.ttf"),
        .FONT_BOLD = bundle.filePath("DejaVuSansMono-Bold.ttf"),
        .DB_PATH = base.filePath("Dental_inv.db"),
        .DB_HISTORY_PATH = base.filePath("Invoices_history.db"),
        .EXCEL_FILE_PATH = find_excel_file(base.path()),
        .TEMP_DIR = base.filePath("Temp"),
        .BACKUP_DIR = base.filePath("Backups"),
        .SETTINGS_FILE = base.filePath("backup_settings.json"),
    };
}

// Permission bits do not tell: only making a file does.
bool accepts_new_files(const QString& folder)
{
    return QTemporaryFile(folder + "/probe").open();
}

} // namespace

void load(Environment environment)
{
    current_environment = std::move(environment);
    current_paths = paths_under(QDir(current_environment.base_dir).absolutePath());

    sync_teeth_icons();
    if (const QFileInfo font(paths().FONT_REGULAR); !font.exists())
        platform::print_line("ПОПЕРЕДЖЕННЯ: Шрифт " + font.fileName()
                             + " не знайдено за шляхом: " + font.filePath());

    if (!accepts_new_files(paths().BASE_DIR))
        throw platform::Error("Cannot write to the folder " + QDir::toNativeSeparators(paths().BASE_DIR));
    if (!QDir().mkpath(paths().TEMP_DIR))
        throw platform::Error("Cannot create the folder " + QDir::toNativeSeparators(paths().TEMP_DIR));
}

const Environment& environment()
{
    return current_environment;
}

const Deployment& deployment()
{
    return current_environment.deployment;
}

const Paths& paths()
{
    return current_paths;
}

QDateTime now()
{
    return current_environment.now();
}

QString find_excel_file(const QString& directory)
{
    const QDir folder(directory);
    for (const QString& name : folder.entryList({"*.xlsx"}, QDir::Files, QDir::Name)) {
        // Office programs leave such a lock file beside an open workbook.
        if (!name.startsWith("~$"))
            return folder.filePath(name);
    }
    return folder.filePath("Sample.xlsx");
}

std::optional<QString> get_qr_path()
{
    for (const char* extension : {".png", ".jpg", ".jpeg", ".bmp", ".PNG", ".JPG"}) {
        const QString path = paths().BASE_DIR + "/mycode" + extension;
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

QString get_temp_pdf_path(const QString& invoice_num)
{
    // A stored number may come from a restored file, and must not lead out of the folder.
    static const QRegularExpression separators(R"([/\\:])");
    return paths().TEMP_DIR + '/' + kTempPdfPrefix + QString(invoice_num).replace(separators, "_") + ".pdf";
}

void clear_temp_folder()
{
    QDir folder(paths().TEMP_DIR);
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (name.startsWith(kTempPdfPrefix))
            folder.remove(name);
    }
}

void open_file(const QString& path)
{
    if (const QFileInfo file(path); file.exists())
        current_environment.open_file(file.absoluteFilePath());
}

} // namespace config
