#include "platform/files.h"

#include "platform/error.h"
#include "platform/files_win32.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <utility>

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
    if (!file_->open(QIODevice::WriteOnly))
        fail(path, describe_failure(*file_));
    if (permissions && !file_->setPermissions(*permissions))
        throw Error(describe_failure(*file_));
}

FileWriter::~FileWriter() = default;

void FileWriter::write(const QByteArray& piece)
{
    // Flushed here because commit() overlooks a failure of its own last flush.
    if (file_->write(piece) != piece.size() || !file_->flush())
        throw Error(describe_failure(*file_));
}

void FileWriter::commit()
{
    if (!file_->commit())
        fail(file_->fileName(), describe_failure(*file_));
}

void move_file(const QString& from, const QString& to)
{
    // QFile::rename refuses to replace, and removing first would leave a moment without either file.
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    if (error)
        fail(to, QDir::toNativeSeparators(to) + ": " + QString::fromLocal8Bit(error.message()));
}

} // namespace platform
