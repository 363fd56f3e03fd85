#pragma once

#include "support/certificate.h"

#include <QHash>
#include <QTcpServer>

#include <optional>

namespace support {

/// A web server on loopback, served by the test's event loop. It sends its answers byte for byte, so they can
/// be as broken as a test needs; a path without one is not found.
class WebServer {
public:
    struct Answer {
        QByteArray bytes;
        bool then_stall = false; ///< Keeps the connection open and silent instead of closing it.
    };

    /// With a certificate it speaks HTTPS.
    explicit WebServer(const std::optional<Certificate>& certificate = {});

    /// A well-formed answer. Each of the `headers` ends with its line end.
    static QByteArray http(int status, const QByteArray& body, const QByteArray& headers = {});

    QString url() const;
    int open_connections() const;

    QHash<QByteArray, Answer> answers; ///< By path.
    QList<QByteArray> requested;       ///< The paths asked for so far.

private:
    void serve(QTcpSocket& socket);

    std::unique_ptr<QTcpServer> server_;
};

} // namespace support
