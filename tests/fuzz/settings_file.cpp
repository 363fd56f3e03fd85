// The backup settings file: a folder is chosen, the file saved and read back. A file of standard JSON, within
// the size and depth that the JSON reader takes, keeps every other member with its value, as QJsonDocument
// reads it too, and in its place; any other file is saved with only the chosen folder. The file is ASCII on
// one line and reads back the same.
#include "fuzz.h"

#include "platform/error.h"
#include "records/json.h"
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

using Json = nlohmann::ordered_json;

const QString kFolder = QStringLiteral("G:\\Мій диск\\\"😀\" \x01");

/// The JSON, while it is standard and within the bounds of a settings file, which do not allow a byte-order
/// mark before it.
std::optional<Json> readable(const QByteArray& content)
{
    if (content.startsWith("\xEF\xBB\xBF") || content.size() > records::json::kLongestParsed)
        return std::nullopt;
    int depth = 0;
    const auto measure = [&depth](int level, Json::parse_event_t event, const Json&) {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            depth = std::max(depth, level + 1);
        return true;
    };
    Json json = Json::parse(content.begin(), content.end(), measure, false);
    if (json.is_discarded() || depth > records::json::kDeepestParsed)
        return std::nullopt;
    return json;
}

/// What a parser that keeps the members' order reads from the saved file.
Json saved(const QString& written)
{
    return Json::parse(written.toStdString(), nullptr, false);
}

QByteArray content_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// `length` is set to that of what the save is about to write.
QString choose_folder(const QString& path, qsizetype& length)
{
    strongbox::SettingsFile settings(path);
    settings.set_text("backup_path", kFolder);
    settings.set_text("mode", "cloud");
    length = settings.content().size();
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

    const std::optional<Json> json = readable(content);
    qsizetype length = -1;
    QString written;
    try {
        written = choose_folder(path, length);
    } catch (const platform::Error&) {
        if (!json || (json->is_object() && length <= records::json::kLongestParsed))
            fuzz::fail("only a file that holds JSON that is no object, or whose settings would be written "
                       "longer than can be read, is refused");
        if (content_of(path) != content)
            fuzz::fail("a refused file is left as it was");
        return 0;
    }
    if (json && !json->is_object())
        fuzz::fail("a file that holds JSON that is no object is refused");

    if (!std::ranges::all_of(written, [](QChar c) { return c >= u' ' && c <= u'~'; }))
        fuzz::fail("the file is ASCII on one line", written);
    if (written.size() != length)
        fuzz::fail("the file is what the save measured", written);
    const strongbox::SettingsFile read_back(path);
    if (read_back.text("backup_path") != kFolder || read_back.text("mode") != "cloud")
        fuzz::fail("the chosen folder reads back", written);
    if (choose_folder(path, length) != written)
        fuzz::fail("what is written reads back the same", written);

    Json expected = json.value_or(Json::object());
    expected["backup_path"] = kFolder.toStdString();
    expected["mode"] = "cloud";
    if (saved(written) != expected)
        fuzz::fail("every other member keeps its value and its place", written);

    // QJsonDocument refuses some numbers that JSON allows, such as 1e-400, and drops a U+FEFF that begins a
    // text without escapes; in standard JSON such a character can only stand in a text, not after a
    // backslash.
    const QJsonDocument before =
        QJsonDocument::fromJson(QByteArray(content).replace("\xEF\xBB\xBF", "\\ufeff"));
    if (json && before.isObject()) {
        // As maps: QJsonObject compares members in its order, which puts a key beyond U+FFFF elsewhere when
        // it was read as UTF-8 than when it was read from escapes.
        QVariantMap expected_map = before.object().toVariantMap();
        expected_map.insert("backup_path", kFolder);
        expected_map.insert("mode", "cloud");
        if (QJsonDocument::fromJson(written.toUtf8()).object().toVariantMap() != expected_map)
            fuzz::fail("every other member keeps its value as QJsonDocument reads it", written);
    }
    return 0;
}
