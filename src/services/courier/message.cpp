#include "courier/message.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace courier {
namespace {

// Both parts are in base64, whose alphabet cannot spell this.
constexpr auto kBoundary = "=_labrevo_part";
constexpr qsizetype kBase64LineLength = 76;
// Keeps a header's line within the 76 characters of RFC 2047.
constexpr qsizetype kEncodedWordBytes = 39;
// Stands in for a sender's domain that cannot follow the "@" of a message identifier.
constexpr auto kUnnamedHost = "localhost";
constexpr qsizetype kIdentifierRandomBytes = 16;

struct Mailbox {
    QString name;
    QString address;
};

QList<Mailbox> parse_mailboxes(const QString& text)
{
    static const QRegularExpression entry(R"((?:"[^"]*"|[^,;])+)");
    static const QRegularExpression named(R"re(^"?(.*?)"?\s*<([^<>]*)>$)re");

    QList<Mailbox> mailboxes;
    for (const QRegularExpressionMatch& found : entry.globalMatch(text)) {
        const QString written = found.captured().trimmed();
        const QRegularExpressionMatch parts = named.match(written);
        const Mailbox mailbox =
            parts.hasMatch() ? Mailbox{parts.captured(1), parts.captured(2).trimmed()} : Mailbox{{}, written};
        // A stray bracket would close the address early and pass the rest to the server as options.
        if (mailbox.address.contains('@') && !mailbox.address.contains('>'))
            mailboxes << mailbox;
    }
    return mailboxes;
}

bool is_printable_ascii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

QString on_one_line(QString text)
{
    static const QRegularExpression line_break(R"(\R)");
    return text.replace(line_break, " ");
}

QByteArray encoded_words(const QString& text)
{
    QByteArrayList pieces(1);
    for (const char32_t code_point : text.toStdU32String()) {
        const QByteArray character = QString::fromUcs4(&code_point, 1).toUtf8();
        if (pieces.last().size() + character.size() > kEncodedWordBytes)
            pieces.emplace_back();
        pieces.last() += character;
    }
    for (QByteArray& piece : pieces)
        piece = "=?utf-8?b?" + piece.toBase64() + "?=";
    return pieces.join("\r\n ");
}

QByteArray subject_header(const QString& subject)
{
    const bool fits_as_it_is =
        is_printable_ascii(subject) && !subject.contains("=?") && subject.size() < kBase64LineLength;
    return fits_as_it_is ? subject.toLatin1() : encoded_words(subject);
}

QByteArray mailbox_header(const QString& mailboxes)
{
    if (is_printable_ascii(mailboxes))
        return mailboxes.toLatin1();

    QByteArrayList entries;
    for (const auto& [name, address] : parse_mailboxes(mailboxes))
        entries << (name.isEmpty() ? address.toUtf8() : encoded_words(name) + " <" + address.toUtf8() + '>');
    return entries.join(",\r\n ");
}

QByteArray header_parameter(const QByteArray& name, const QString& value)
{
    if (is_printable_ascii(value))
        return name + "=\"" + value.toLatin1().replace('\\', "\\\\").replace('"', "\\\"") + '"';
    return name + "*=utf-8''" + QUrl::toPercentEncoding(value); // RFC 2231
}

/// The sender's domain in its ASCII form, as the right side of a message identifier.
QByteArray identifier_domain(const QString& from)
{
    static const QRegularExpression dot_atom(R"(^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*$)");
    const QString address = addresses_in(from).value(0);
    const QByteArray domain = address.contains('@') ? QUrl::toAce(address.section('@', -1)) : QByteArray();
    return dot_atom.match(QString::fromLatin1(domain)).hasMatch() ? domain : QByteArray(kUnnamedHost);
}

/// `<time.random@domain>`, unique by its 128 random bits from the system's own source.
QByteArray message_id(const Message& message)
{
    QByteArray noise(kIdentifierRandomBytes, Qt::Uninitialized);
    for (char& byte : noise)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    return '<' + QByteArray::number(message.date.toSecsSinceEpoch(), 36) + '.' + noise.toHex() + '@'
           + identifier_domain(message.from) + '>';
}

QByteArrayList mime_part(const QByteArrayList& headers, const QByteArray& content)
{
    QByteArrayList lines{QByteArray("--") + kBoundary};
    lines << headers << "Content-Transfer-Encoding: base64" << QByteArray();
    const QByteArray encoded = content.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += kBase64LineLength)
        lines << encoded.mid(start, kBase64LineLength);
    return lines;
}

} // namespace

bool has_control_character(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

QStringList addresses_in(const QString& mailboxes)
{
    QStringList addresses;
    for (const Mailbox& mailbox : parse_mailboxes(mailboxes))
        addresses << mailbox.address;
    return addresses;
}

QByteArray to_mime(const Message& message)
{
    const QString file_name = on_one_line(message.attachment_name);
    QByteArrayList lines{
        "Content-Type: multipart/mixed; " + header_parameter("boundary", kBoundary),
        "MIME-Version: 1.0",
        "From: " + mailbox_header(message.from),
        "To: " + mailbox_header(message.to),
        "Subject: " + subject_header(on_one_line(message.subject)),
        "Date: " + message.date.toString(Qt::RFC2822Date).toLatin1(),
        "Message-ID: " + message_id(message),
        "",
    };
    lines << mime_part({"Content-Type: text/plain; charset=utf-8"},
                       message.body.toUtf8().replace('\n', "\r\n"));
    lines << mime_part({"Content-Type: application/octet-stream; " + header_parameter("Name", file_name),
                        "Content-Disposition: attachment; " + header_parameter("filename", file_name)},
                       message.attachment);
    lines << QByteArray("--") + kBoundary + "--\r\n";
    return lines.join("\r\n");
}

} // namespace courier
