#include "platform/files.h"

#include "platform/error.h"
#include "platform/files_win32.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {
namespace {

QString describe_failure(const QFileDevice& file)
{
    return QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString();
}

/// Whether the user could write the file after closing another program: on Windows one has it open, and
/// elsewhere, where nothing locks a file, writing it or its folder is refused.
bool is_held_open(const QString& path)
{
#ifdef Q_OS_WIN
    return win32::is_held_open(QDir::toNativeSeparators(path).toStdWString());
#else
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return (file.isFile() && !file.isWritable()) || (folder.isDir() && !folder.isWritable());
#endif
}

/// A folder in the file's place, a missing folder or a full disk is no file held open.
[[noreturn]] void fail(const QString& path, const QString& description)
{
    if (is_held_open(path))
        throw FileHeldOpen(description);
    throw Error(description);
}

/// Whether what the system still holds of the file has reached the disk.
bool reaches_disk(const QFileDevice& file)
{
    const int handle = file.handle();
#ifdef Q_OS_WIN
    // Qt may keep a file there without a handle of the C library, and then cannot be asked.
    return handle < 0 || _commit(handle) == 0;
#else
    return fsync(handle) == 0;
#endif
}

std::function<QByteArray()> as_one_piece(const QByteArray& content)
{
    return [rest = content]() mutable { return std::exchange(rest, {}); };
}

void save(const QString& path, const std::function<QByteArray()>& next_piece,
          std::optional<QFile::Permissions> permissions = {})
{
    FileWriter file(path, permissions);
    for (QByteArray piece = next_piece(); !piece.isEmpty(); piece = next_piece())
        file.write(piece);
    file.commit();
}

} // namespace

QByteArray read_file(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw Error(describe_failure(file));
    return content;
}

void write_file(const QString& path, const QByteArray& content)
{
    save(path, as_one_piece(content));
}

void write_private_file(const QString& path, const QByteArray& content)
{
    save(path, as_one_piece(content), QFile::ReadOwner | QFile::WriteOwner);
}

void write_file_in_pieces(const QString& path, const std::function<QByteArray()>& next_piece)
{
    save(path, next_piece);
}

FileWriter::FileWriter(const QString& path, std::optional<QFile::Permissions> permissions)
    : file_(std::make_unique<QSaveFile>(path))
{
    // Unbuffered, so that each write reaches the system at once and its failure is told by that write.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(path, describe_failure(*file_));
    if (permissions && !file_->setPermissions(*permissions))
        throw Error(describe_failure(*file_));
}

FileWriter::~FileWriter() = default;

void FileWriter::write(const QByteArray& piece)
{
    // A write that stops part of the way, as on a full disk, gives no cause: the system tells it only when
    // the rest is tried again, so the rest is tried until nothing more goes.
    for (qsizetype done = 0; done < piece.size();) {
        const qint64 written = file_->write(piece.sliced(done));
        if (written <= 0)
            throw Error(describe_failure(*file_));
        done += written;
    }
}

void FileWriter::commit()
{
    // commit() does this too, but takes a failure for success; and a network drive may tell of a full disk
    // only now.
    if (!reaches_disk(*file_)) {
        const QString cause = QString::fromStdString(std::generic_category().message(errno));
        throw Error(QDir::toNativeSeparators(file_->fileName()) + ": " + cause);
    }
    if (!file_->commit())
        fail(file_->fileName(), describe_failure(*file_));
}

void move_file(const QString& from, const QString& to)
{
    // Refused as by write_file and on Windows: a rename alone replaces it wherever its folder may be written.
    if (const QFileInfo target(to); target.isFile() && !target.isWritable())
        fail(to, QDir::toNativeSeparators(to) + ": "
                     + QString::fromStdString(std::generic_category().message(EACCES)));
    // QFile::rename refuses to replace, and removing first would leave a moment without either file.
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    if (error)
        fail(to, QDir::toNativeSeparators(to) + ": " + QString::fromLocal8Bit(error.message()));
}

} // namespace platform
