#pragma once

#include "config/environment.h"
#include "database/profile.h"

#include <QProcess>
#include <QTemporaryDir>

namespace support {

/// A message that the server accepted, as Python's `email` package reads it.
struct ReceivedMail {
    QString login;
    QString envelope_sender;
    QStringList recipients;
    QStringList header_names;
    QString from;
    QString to;
    QString subject;
    QString date; ///< In ISO 8601 with its offset, when it has one.
    QString message_id;
    QStringList defects; ///< What the parser found wrong with the headers.
    QString body;
    QStringList part_types;
    QString attachment_name;
    QString attachment_path; ///< Where the attachment was saved.
};

/// A real SMTP server on a loopback port, with one account. It ends with this object or with the test's
/// process, and refuses every recipient whose name is "nobody".
///
///     support::MailServer server;
///     const support::Lab lab(server.trusted());
///     support::seed_profile(server.account());
class MailServer {
public:
    enum class Tls { Implicit, StartTls };
    enum class Fault {
        None,
        RefusesLogin,
        UntrustedCertificate,
        CertificateOfAnotherHost,
        OffersNoStartTls,
        OffersNoLogin,
        RefusesMessage,
        DropsLine, ///< Once it has read the message, without accepting it.
        DropsLineAtQuit,
        IgnoresQuit,
        NeverGreets,
    };

    static constexpr auto kUser = "lab@labrevo.test";
    static constexpr auto kPassword = "s3cret пароль";

    explicit MailServer(Tls tls = Tls::Implicit);
    ~MailServer();
    Q_DISABLE_COPY_MOVE(MailServer)

    /// For the constructor of `Lab`: makes the program trust this server's certificate.
    std::function<void(config::Environment&)> trusted() const;

    /// The profile's fields for this server, for `seed_profile` or `database::save_profile_texts`.
    database::ProfileTexts account() const;

    /// How the server misbehaves from the next connection on.
    void set_fault(Fault fault);

    /// Until `release`, a sender is kept waiting for the answer to its message.
    void hold();
    bool is_holding_a_message() const;
    void release();

    /// Oldest first. A message is here before its sender learns that it was accepted.
    QList<ReceivedMail> received() const;

    int connection_count() const;

    /// Everything that clients sent outside TLS.
    QByteArray sent_in_the_clear() const;

private:
    QByteArray read_log(const QString& name) const;

    Tls tls_;
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

} // namespace support
