#include "herald/download.h"

#include "platform/error.h"

namespace herald {

Download::Download(const QString& path, QString sha256)
    : path_(path)
    , expected_sha256_(std::move(sha256))
{
    connect(&transfer_, &Transfer::received, this, &Download::store);
    connect(&transfer_, &Transfer::progressed, this, &Download::progressed);
    connect(&transfer_, &Transfer::completed, this, &Download::verify);
    connect(&transfer_, &Transfer::failed, this, &Download::failed);
    // What was written goes with the writer.
    connect(this, &Download::mismatched, this, [this] { file_.reset(); });
    connect(this, &Download::failed, this, [this] { file_.reset(); });
}

void Download::start()
{
    try {
        file_.emplace(path_);
    } catch (const platform::Error& error) {
        return emit failed(platform::error_text(error));
    }
    transfer_.start("/download");
}

void Download::store(const QByteArray& piece)
{
    if (!file_)
        return;
    digest_.addData(piece);
    try {
        file_->write(piece);
    } catch (const platform::Error& error) {
        transfer_.fail(platform::error_text(error));
    }
}

void Download::verify()
{
    if (!file_)
        return;
    if (digest_.result().toHex() != expected_sha256_.toLower())
        return emit mismatched();
    try {
        file_->commit();
    } catch (const platform::Error& error) {
        return emit failed(platform::error_text(error));
    }
    emit verified();
}

} // namespace herald
