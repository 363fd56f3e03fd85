#include "herald/download.h"

#include <QDir>

namespace herald {

Download::Download(const QString& path, QString sha256)
    : file_(path)
    , expected_sha256_(std::move(sha256))
{
    connect(&transfer_, &Transfer::received, this, &Download::store);
    connect(&transfer_, &Transfer::progressed, this, &Download::progressed);
    connect(&transfer_, &Transfer::completed, this, &Download::verify);
    connect(&transfer_, &Transfer::failed, this, &Download::failed);
    connect(this, &Download::mismatched, this, &Download::discard);
    connect(this, &Download::failed, this, &Download::discard);
}

void Download::start()
{
    if (file_.open(QIODevice::WriteOnly))
        transfer_.start("/download");
    else
        emit failed(file_error());
}

void Download::store(const QByteArray& piece)
{
    digest_.addData(piece);
    // Flushed here because commit() overlooks a failure of its own last flush.
    if (file_.write(piece) != piece.size() || !file_.flush())
        transfer_.fail(file_error());
}

void Download::verify()
{
    if (digest_.result().toHex() != expected_sha256_.toLower())
        emit mismatched();
    else if (!file_.commit())
        emit failed(file_error());
    else
        emit verified();
}

void Download::discard()
{
    if (!file_.isOpen())
        return;
    // Committing a cancelled file is what removes it.
    file_.cancelWriting();
    file_.commit();
}

QString Download::file_error() const
{
    return QDir::toNativeSeparators(file_.fileName()) + ": " + file_.errorString();
}

} // namespace herald
