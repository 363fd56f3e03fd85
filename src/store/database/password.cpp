/*
 * Encrypts the mail password with libsodium's secretbox and decrypts it again. `seal_password`
 * makes a new key, nonce and key id, stores the key through `keep_key` and returns one text
 * holding the id, the nonce and the box. `open_password` splits that text, fetches the key by its
 * id with `find_key` and undoes the encryption.
 */
#include "database/password.h"

#include "config/config.h"
#include "database/credential_store.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QRegularExpression>
#include <sodium.h>

// A sealed value is "secretbox:<key id>:<base64 of the nonce and the box>". Each has a key of its own, under
// a name of its own. A locked credential store can look like an empty one, and so no key that a backup still
// needs is ever overwritten.

namespace database {
namespace {

constexpr auto kSealedPrefix = "secretbox:";
constexpr qsizetype kKeyIdSize = 8;
constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kMacSize = crypto_secretbox_MACBYTES;

// The 16 hex digits are the `kKeyIdSize` of 8 bytes after `toHex`. If one changes without the
// other, new values no longer match, and `open_password` returns the sealed text itself as the
// password.
QRegularExpressionMatch match_sealed(const QString& stored)
{
    static const QRegularExpression form(QString(kSealedPrefix).prepend('^') + "([0-9a-f]{16}):(.*)$");
    return form.match(stored);
}

// The non-const `data()` detaches a shared array, so writing through the pointer changes this
// array alone. The pointer holds until the array is resized.
uchar* bytes_of(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

QByteArray random_bytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

QString key_name(const QString& key_id)
{
    return "mail-key-" + key_id;
}

QString key_file(const QString& key_id)
{
    return QDir(config::environment().user_config_dir).filePath(key_name(key_id));
}

void keep_key(const QString& key_id, const QByteArray& key)
{
    const QByteArray text = key.toBase64();
    if (credential_store::write(key_name(key_id), QString::fromLatin1(text)))
        return;

    QDir().mkpath(config::environment().user_config_dir);
    platform::write_private_file(key_file(key_id), text);
}

// A key that is found nowhere comes back as an empty array, which `open_password` turns down by
// its size.
QByteArray find_key(const QString& key_id)
{
    if (QFile file(key_file(key_id)); file.open(QIODevice::ReadOnly))
        return QByteArray::fromBase64(file.readAll());
    return QByteArray::fromBase64(credential_store::read(key_name(key_id)).value_or("").toLatin1());
}

} // namespace

QString open_password(const records::StoredPassword& password)
{
    const auto sealed = match_sealed(password.stored);
    if (!sealed.hasMatch())
        return password.stored;

    QByteArray key = find_key(sealed.captured(1));
    QByteArray box = QByteArray::fromBase64(sealed.captured(2).toLatin1());
    // libsodium is given no length for the key or the nonce, so both are checked here. The check
    // also keeps the size of `text` below from going negative: a nonce of 24 bytes and a MAC of 16
    // make 40 the least that is accepted.
    if (key.size() != kKeySize || box.size() < kNonceSize + kMacSize || sodium_init() < 0)
        return {};

    QByteArray text(box.size() - kNonceSize - kMacSize, 0);
    const int failure = crypto_secretbox_open_easy(bytes_of(text), bytes_of(box) + kNonceSize,
                                                   box.size() - kNonceSize, bytes_of(box), bytes_of(key));
    // A failure means that the MAC did not match, through a wrong key or changed data.
    return failure ? QString() : QString::fromUtf8(text);
}

records::StoredPassword seal_password(const QString& password)
{
    // No key is made or stored for an empty password.
    if (password.isEmpty())
        return {};
    if (sodium_init() < 0)
        throw platform::Error("the encryption library cannot be started");

    QByteArray text = password.toUtf8();
    QByteArray key = random_bytes(kKeySize);
    QByteArray nonce = random_bytes(kNonceSize);
    QByteArray box(text.size() + kMacSize, 0);
    crypto_secretbox_easy(bytes_of(box), bytes_of(text), text.size(), bytes_of(nonce), bytes_of(key));

    const QString key_id = QString::fromLatin1(random_bytes(kKeyIdSize).toHex());
    // The key is stored before the sealed text is handed out, so an exception here leaves the
    // caller without a value that nothing could open. Sealing the same password again stores a
    // further key under a new id.
    keep_key(key_id, key);
    return {kSealedPrefix + key_id + ':' + QString::fromLatin1((nonce + box).toBase64())};
}

// Judges the form alone; the key may still be missing.
bool is_sealed(const records::StoredPassword& password)
{
    return match_sealed(password.stored).hasMatch();
}

} // namespace database
