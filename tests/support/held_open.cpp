#include "support/held_open.h"

#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

/// Root may write whatever its permissions say, but not a file marked immutable. The flag is set by a child
/// process: closing a handle of the file here would let go of every lock that this process holds on it,
/// SQLite's too.
bool set_immutable(const QString& path, bool immutable)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(name.constData(), O_RDONLY);
        int flags = 0;
        if (file < 0 || ioctl(file, FS_IOC_GETFLAGS, &flags) != 0)
            _exit(1);
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        _exit(ioctl(file, FS_IOC_SETFLAGS, &flags) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
