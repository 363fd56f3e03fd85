/*
 * Runs an SMTP server as a Python child process and exchanges files with it in a temporary folder.
 * The files `fault` and `hold` carry orders to the server; `holding` and the logs bring back what
 * it did. Its standard output gives the port at the start, and the end of its standard input tells
 * it to finish.
 */
#include "support/mail_server.h"

#include "platform/error.h"
#include "platform/files.h"
#include "support/certificate.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace support {
namespace {

ReceivedMail parse_received_mail(const QByteArray& line)
{
    const QVariantMap mail = QJsonDocument::fromJson(line).object().toVariantMap();
    return {
        .login = mail["login"].toString(),
        .envelope_sender = mail["envelope_sender"].toString(),
        .recipients = mail["recipients"].toStringList(),
        .header_names = mail["header_names"].toStringList(),
        .from = mail["from"].toString(),
        .to = mail["to"].toString(),
        .subject = mail["subject"].toString(),
        .date = mail["date"].toString(),
        .message_id = mail["message_id"].toString(),
        .defects = mail["defects"].toStringList(),
        .body = mail["body"].toString(),
        .part_types = mail["part_types"].toStringList(),
        .attachment_name = mail["attachment_name"].toString(),
        .attachment_path = mail["attachment_path"].toString(),
    };
}

} // namespace

MailServer::MailServer(Tls tls)
    : tls_(tls)
{
    // Comes before the start, so that the certificate, its trusted copy and the fault file are in
    // the folder when the script begins to work there.
    set_fault(Fault::None);
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3",
                   {MAIL_SERVER_SCRIPT, tls == Tls::Implicit ? "implicit" : "starttls", kUser, kPassword});
    // The first line printed is the port. The wait fails when the process ends or stays silent for
    // 30 seconds, so a broken script gives an exception, not a hang.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw platform::Error("The mail server did not start");
    }
    port_ = process_.readLine().trimmed().toInt();
}

MailServer::~MailServer()
{
    process_.closeWriteChannel();
    process_.waitForFinished();
}

std::function<void(config::Environment&)> MailServer::trusted() const
{
    // Captures a copy of the path, not this object; the file itself lasts only as long as the
    // server's folder.
    return [file = folder_.filePath("trusted.pem")](config::Environment& environment) {
        environment.ca_file = file;
    };
}

database::ProfileTexts MailServer::account() const
{
    using enum database::ProfileField;
    return {{Email, kUser},
            {Password, kPassword},
            {SmtpServer, "127.0.0.1"},
            {SmtpPort, QString::number(port_)},
            {SmtpUseSsl, tls_ == Tls::Implicit ? "1" : "0"}};
}

void MailServer::set_fault(Fault fault)
{
    const Certificate certificate = make_certificate(
        folder_.path(), fault == Fault::CertificateOfAnotherHost ? "127.0.0.2" : "127.0.0.1");
    // For `UntrustedCertificate` the trusted copy stays as an earlier call wrote it, the
    // constructor's if no other.
    if (fault != Fault::UntrustedCertificate)
        platform::write_file(folder_.filePath("trusted.pem"), platform::read_file(certificate.file));
    // The fault travels as its enumerator's number, `RefusesLogin` as 1, so the order of `Fault`
    // matters.
    platform::write_file(folder_.filePath("fault"), QByteArray::number(static_cast<int>(fault)));
}

void MailServer::hold()
{
    platform::write_file(folder_.filePath("hold"), {});
}

bool MailServer::is_holding_a_message() const
{
    return QFile::exists(folder_.filePath("holding"));
}

void MailServer::release()
{
    QFile::remove(folder_.filePath("hold"));
}

QList<ReceivedMail> MailServer::received() const
{
    // Two finished records, "a\nb\n", split into "a", "b" and an empty rest. A missing log still
    // gives one empty element, so there is something to remove.
    QByteArrayList lines = read_log("received").split('\n');
    lines.removeLast(); // Empty, or still being written.
    QList<ReceivedMail> mails;
    std::ranges::transform(lines, std::back_inserter(mails), parse_received_mail);
    return mails;
}

int MailServer::connection_count() const
{
    return static_cast<int>(read_log("connections").count('\n'));
}

QByteArray MailServer::sent_in_the_clear() const
{
    return read_log("clear");
}

QByteArray MailServer::read_log(const QString& name) const
{
    const QString path = folder_.filePath(name + ".log");
    return QFile::exists(path) ? platform::read_file(path) : QByteArray();
}

} // namespace support
