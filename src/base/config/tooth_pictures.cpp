#include "config/tooth_pictures.h"

#include "config/config.h"
#include "platform/console.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace config {
namespace {

/// With the source's times and permissions, so that an unchanged picture is not copied again. The owner
/// may write it all the same: the pictures that the program ships are read-only, and a newer one must still
/// take its place.
void copy_with_metadata(const QFileInfo& source, const QString& target)
{
    platform::write_file(target, platform::read_file(source.filePath()));
    QFile copy(target);
    copy.setPermissions(source.permissions() | QFile::WriteOwner);
    if (!copy.open(QIODevice::Append))
        return;
    for (const auto time : {QFileDevice::FileAccessTime, QFileDevice::FileModificationTime}) {
        if (const QDateTime at = source.fileTime(time); at.isValid())
            copy.setFileTime(at, time);
    }
}

} // namespace

void sync_teeth_icons()
{
    try {
        const QDir in_use(paths().TEETH_DIR);
        if (!in_use.mkpath("."))
            throw platform::Error("Cannot create the folder " + QDir::toNativeSeparators(in_use.path()));

        for (const QFileInfo& shipped : QDir(paths().INTERNAL_TEETH_DIR).entryInfoList({"*.png"})) {
            const QFileInfo target(in_use, shipped.fileName());
            if (!target.exists() || shipped.lastModified() > target.lastModified())
                copy_with_metadata(shipped, target.filePath());
        }
    } catch (const platform::Error& error) {
        platform::print_line("Notice: Teeth icons sync info: " + platform::error_text(error));
    }
}

std::optional<QString> get_tooth_image_path(int tooth_number, const QString& system)
{
    if (system == "US" && tooth_number >= 1 && tooth_number <= std::ssize(US_TO_ISO_MAPPING))
        tooth_number = US_TO_ISO_MAPPING.at(tooth_number - 1);

    const QString path = paths().TEETH_DIR + '/' + QString::number(tooth_number) + ".png";
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

} // namespace config
