#include "herald/transfer.h"

#include "config/config.h"

#include <QHostAddress>
#include <QNetworkReply>

namespace herald {
namespace {

constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr qint64 kPieceSize = 65536;
constexpr qint64 kReadAhead = 16 * kPieceSize;

QNetworkRequest request_for(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    if (const QString& ca_file = config::environment().ca_file; !ca_file.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(ca_file));
        request.setSslConfiguration(tls);
    }
    return request;
}

QString refusal_of(const QUrl& url)
{
    return "Not a secure address: " + url.toDisplayString();
}

} // namespace

bool is_protected(const QUrl& url)
{
    const bool is_loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && is_loopback);
}

Transfer::Transfer(std::chrono::milliseconds patience)
{
    silence_.setInterval(patience);
    connect(&silence_, &QTimer::timeout, this, [this] { fail("The update server does not answer"); });
}

Transfer::~Transfer()
{
    stop();
}

void Transfer::start(const QString& path)
{
    const QUrl url(config::deployment().BASE_URL + path);
    if (!is_protected(url))
        return fail(refusal_of(url));

    reply_ = network_.get(request_for(url));
    reply_->setReadBufferSize(kReadAhead);
    connect(reply_, &QNetworkReply::redirected, this, &Transfer::follow_redirect);
    connect(reply_, &QNetworkReply::readyRead, this, &Transfer::read_body);
    connect(reply_, &QNetworkReply::finished, this, &Transfer::finish);
    silence_.start();
}

void Transfer::fail(const QString& message)
{
    if (stop())
        emit failed(message);
}

void Transfer::follow_redirect(const QUrl& url)
{
    if (url.scheme() != "https")
        return fail(refusal_of(url));
    silence_.start();
    emit reply_->redirectAllowed();
}

void Transfer::read_body()
{
    silence_.start();
    const qint64 total_length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    while (!ended_ && reply_->bytesAvailable() > 0) {
        const QByteArray piece = reply_->read(kPieceSize);
        if (status() != kStatusOk)
            continue;
        downloaded_ += piece.size();
        if (total_length > 0)
            emit progressed(static_cast<double>(downloaded_) / static_cast<double>(total_length));
        emit received(piece);
    }
}

void Transfer::finish()
{
    read_body();
    // A connection that fails after a redirect still carries the redirect's status.
    if (reply_->error() != QNetworkReply::NoError && status() < kFirstErrorStatus)
        fail(reply_->errorString());
    else if (status() != kStatusOk)
        fail("The update server answered with status " + QString::number(status()));
    else if (stop())
        emit completed();
}

int Transfer::status() const
{
    return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool Transfer::stop()
{
    silence_.stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    return !std::exchange(ended_, true);
}

} // namespace herald
