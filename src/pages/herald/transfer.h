#pragma once

#include <QNetworkAccessManager>
#include <QTimer>

namespace herald {

/// HTTPS, or plain HTTP to this very computer.
bool is_protected(const QUrl& url);

/// One GET from the update server, streamed on the event loop. It refuses an address that is not protected, a
/// certificate that is not trusted, a redirect to anything but HTTPS and any status but 200.
/// Destroying it aborts it silently.
class Transfer : public QObject {
    Q_OBJECT

public:
    /// `patience` limits the connecting and each wait for data, not the whole.
    explicit Transfer(std::chrono::milliseconds patience);
    ~Transfer() override;

    /// `path` follows the server's `BASE_URL`.
    void start(const QString& path);

    /// Ends it with `failed`, unless it has ended.
    void fail(const QString& message);

signals:
    void received(const QByteArray& piece);

    /// From 0 to 1, and only when the server tells the size.
    void progressed(double fraction);

    void completed();
    void failed(const QString& message);

private:
    void follow_redirect(const QUrl& url);
    void read_body();
    void finish();
    int status() const;

    /// False when it had ended already.
    bool stop();

    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    QTimer silence_;
    qint64 downloaded_ = 0;
    bool ended_ = false;
};

} // namespace herald
