#include "platform/files.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

QString describe_failure(const QFileDevice& file)
{
    return QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (QFile::exists(path))
            throw FileHeldOpen(describe_failure(file));
        throw Error(describe_failure(file));
    }
    // Flushed here because commit() overlooks a failure of its own last flush.
    if (file.write(content) != content.size() || !file.flush())
        throw Error(describe_failure(file));
    if (!file.commit())
        throw FileHeldOpen(describe_failure(file));
}

} // namespace platform
