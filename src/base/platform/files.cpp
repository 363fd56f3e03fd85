#include "platform/files.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <utility>

namespace platform {
namespace {

QString describe_failure(const QFileDevice& file)
{
    return QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString();
}

std::function<QByteArray()> as_one_piece(const QByteArray& content)
{
    return [rest = content]() mutable { return std::exchange(rest, {}); };
}

void save(const QString& path, const std::function<QByteArray()>& next_piece,
          std::optional<QFile::Permissions> permissions = {})
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (QFile::exists(path))
            throw FileHeldOpen(describe_failure(file));
        throw Error(describe_failure(file));
    }
    if (permissions && !file.setPermissions(*permissions))
        throw Error(describe_failure(file));
    for (QByteArray piece = next_piece(); !piece.isEmpty(); piece = next_piece()) {
        // Flushed here because commit() overlooks a failure of its own last flush.
        if (file.write(piece) != piece.size() || !file.flush())
            throw Error(describe_failure(file));
    }
    if (!file.commit())
        throw FileHeldOpen(describe_failure(file));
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

void move_file(const QString& from, const QString& to)
{
    // QFile::rename refuses to replace, and removing first would leave a moment without either file.
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    if (error)
        throw FileHeldOpen(QDir::toNativeSeparators(to) + ": " + QString::fromLocal8Bit(error.message()));
}

} // namespace platform
