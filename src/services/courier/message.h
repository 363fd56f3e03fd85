#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace courier {

/// A plain text with one attached file.
struct Message {
    QString from; ///< Like `to`, must hold no control character.
    QString to;
    QDateTime date; ///< When it was written, in the zone of its writer.
    QString subject;
    QString body;
    QString attachment_name;
    QByteArray attachment;
};

/// Such a character in an address would start a header or an SMTP command of its own.
bool has_control_character(const QString& text);

/// The bare addresses in a list such as `a@x.ua, "Koval, O." <b@x.ua>`.
QStringList addresses_in(const QString& mailboxes);

/// The message as it travels: multipart MIME with CRLF line ends, under an identifier of its own.
QByteArray to_mime(const Message& message);

} // namespace courier
