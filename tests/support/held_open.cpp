#include "support/held_open.h"

#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace support {
namespace {

/// Root may write whatever its permissions say, but not a file marked immutable.
bool set_immutable(const QString& path, bool immutable)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY);
    if (file < 0)
        return false;
    int flags = 0;
    bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(file);
    return done;
}

/// What a folder needs besides, for its files to be read.
QFile::Permissions searchable(const QString& path)
{
    return QFileInfo(path).isDir() ? QFile::ExeOwner : QFile::Permissions();
}

} // namespace

HeldOpen::HeldOpen(QString path)
    : path_(std::move(path))
{
    QFile file(path_);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    holds_ = (geteuid() == 0 ? set_immutable(path_, true)
                             : file.setPermissions(QFile::ReadOwner | searchable(path_)))
             && !QFileInfo(path_).isWritable();
}

HeldOpen::~HeldOpen()
{
    if (geteuid() == 0)
        set_immutable(path_, false);
    else
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner | searchable(path_));
}

} // namespace support
