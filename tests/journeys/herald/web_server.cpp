/*
 * Plays back prepared bytes over HTTP or HTTPS on the loopback address. The constructor listens on
 * a port that the system picks, and every accepted socket hands its incoming data to `serve`,
 * which notes the requested path and looks up its answer in `answers`. All of this runs in signal
 * handlers, so nothing is answered until the test's event loop turns.
 */
#include "web_server.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <algorithm>

namespace support {
namespace {

std::unique_ptr<QTcpServer> make_tls_server(const Certificate& certificate)
{
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(platform::read_file(certificate.file)));
    tls.setPrivateKey(QSslKey(platform::read_file(certificate.key_file), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    return server;
}

} // namespace

WebServer::WebServer(const std::optional<Certificate>& certificate)
    : server_(certificate ? make_tls_server(*certificate) : std::make_unique<QTcpServer>())
{
    if (!server_->listen(QHostAddress::LocalHost))
        throw platform::Error("The web server did not start: " + server_->errorString());

    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = server_->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
}

QByteArray WebServer::http(int status, const QByteArray& body, const QByteArray& headers)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers
           + "content-LENGTH: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QString WebServer::url() const
{
    const QString scheme = server_->inherits("QSslServer") ? "https" : "http";
    return scheme + "://127.0.0.1:" + QString::number(server_->serverPort());
}

int WebServer::open_connections() const
{
    // The sockets are children of the server and stay so after they close, hence the count by
    // state.
    return static_cast<int>(std::ranges::count(server_->findChildren<QTcpSocket*>(),
                                               QAbstractSocket::ConnectedState, &QTcpSocket::state));
}

void WebServer::serve(QTcpSocket& socket)
{
    // `peek` leaves an unfinished request in the buffer, so one that arrives in pieces is read
    // whole once its blank line is there.
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
        return;

    // "GET /a HTTP/1.1" gives "/a".
    requested << socket.readAll().split(' ').value(1);
    const Answer answer = answers.value(requested.last(), {http(404, "Not found")});
    socket.write(answer.bytes);
    if (!answer.then_stall)
        socket.disconnectFromHost();
}

} // namespace support
