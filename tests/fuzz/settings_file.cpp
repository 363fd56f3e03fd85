// The backup settings file: a folder is chosen, the file saved and read back. Every other member is kept with
// its value, as QJsonDocument reads the file, and in its place; the file is ASCII on one line and reads back
// the same.
#include "fuzz.h"

#include "platform/error.h"
#include "strongbox/settings_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const QString kFolder = QStringLiteral("G:\\Мій диск\\\"😀\" \x01");

/// The members' keys in their order, as a parser that keeps it reads them; none for anything else. In UTF-8,
/// since `QString::fromUtf8` would drop a U+FEFF that begins a key.
std::optional<QList<QByteArray>> keys_in_order(const QByteArray& json)
{
    const auto parsed = nlohmann::ordered_json::parse(json.toStdString(), nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    QList<QByteArray> keys;
    for (const auto& [key, value] : parsed.items())
        keys << QByteArray::fromStdString(key);
    return keys;
}

QByteArray content_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString choose_folder(const QString& path)
{
    strongbox::SettingsFile settings(path);
    settings.set_text("backup_path", kFolder);
    settings.set_text("mode", "cloud");
    settings.save();
    return content_of(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where Linux offers it, since every input is written and saved twice.
    static const QTemporaryDir folder(QDir("/dev/shm").exists()
                                          ? "/dev/shm/settings_file-XXXXXX"
                                          : QDir::temp().filePath("settings_file-XXXXXX"));
    const QString path = folder.filePath("backup_settings.json");
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fuzz::fail("the input can be written");
    file.close();

    // Read as UTF-8 is read, with U+FFFD for what is no UTF-8.
    const QByteArray as_text = QString::fromUtf8(content).toUtf8();
    const bool has_mark = content.startsWith("\xEF\xBB\xBF");
    const bool standard = !has_mark && nlohmann::json::accept(as_text.toStdString());
    // QJsonDocument drops a U+FEFF that begins a text without escapes, and keeps it in one with them. In
    // standard JSON such a character can only stand in a text, and not after a backslash.
    const QJsonDocument before =
        QJsonDocument::fromJson(QByteArray(as_text).replace("\xEF\xBB\xBF", "\\ufeff"));

    QString written;
    try {
        written = choose_folder(path);
    } catch (const platform::Error&) {
        if (before.isObject() || (standard && nlohmann::json::parse(as_text.toStdString()).is_object()))
            fuzz::fail("only a file that holds JSON that is no object is refused");
        if (content_of(path) != content)
            fuzz::fail("a refused file is left as it was");
        return 0;
    }
    if (standard && !nlohmann::json::parse(as_text.toStdString()).is_object())
        fuzz::fail("a file that holds JSON that is no object is refused");

    if (!std::ranges::all_of(written, [](QChar c) { return c >= u' ' && c <= u'~'; }))
        fuzz::fail("the file is ASCII on one line", written);
    const strongbox::SettingsFile read_back(path);
    if (read_back.text("backup_path") != kFolder || read_back.text("mode") != "cloud")
        fuzz::fail("the chosen folder reads back", written);
    if (choose_folder(path) != written)
        fuzz::fail("what is written reads back the same", written);

    // QJsonDocument refuses some numbers that JSON allows, such as 1e-400; what it read, it reads again.
    const QJsonObject after = QJsonDocument::fromJson(written.toUtf8()).object();
    if (before.isObject() && (after.value("backup_path") != kFolder || after.value("mode") != "cloud"))
        fuzz::fail("the file reads back as QJsonDocument read it", written);
    if (standard && before.isObject()) {
        // As maps: QJsonObject compares members in its order, which puts a key beyond U+FFFF elsewhere when
        // it was read as UTF-8 than when it was read from escapes.
        QVariantMap expected = before.object().toVariantMap();
        expected.insert("backup_path", kFolder);
        expected.insert("mode", "cloud");
        if (after.toVariantMap() != expected)
            fuzz::fail("every other member keeps its value", written);

        QList<QByteArray> keys = keys_in_order(as_text).value();
        for (const QByteArray key : {"backup_path", "mode"}) {
            if (!keys.contains(key))
                keys << key;
        }
        if (keys_in_order(written.toUtf8()) != keys)
            fuzz::fail("every other member keeps its place", written);
    }
    return 0;
}
