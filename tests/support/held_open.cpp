#include "support/held_open.h"

#include <QFile>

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

} // namespace

HeldOpen::HeldOpen(QString path)
    : path_(std::move(path))
{
    QFile file(path_);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    holds_ = (geteuid() == 0 ? set_immutable(path_, true) : file.setPermissions(QFile::ReadOwner))
             && !QFile(path_).open(QIODevice::ReadWrite);
}

HeldOpen::~HeldOpen()
{
    if (geteuid() == 0)
        set_immutable(path_, false);
    else
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace support
