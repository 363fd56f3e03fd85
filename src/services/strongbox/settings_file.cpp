#include "strongbox/settings_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "records/json.h"

#include <QDir>

namespace strongbox {
namespace {

using Json = nlohmann::ordered_json;

/// A value in the stored form.
QString stored_form(const Json& value)
{
    if (value.is_object()) {
        QList<records::json::Member> members;
        for (const auto& [key, member] : value.items())
            members.append({records::json::from_utf8(key), stored_form(member)});
        return records::json::object(members);
    }
    if (value.is_array()) {
        QStringList elements;
        for (const Json& element : value)
            elements << stored_form(element);
        return records::json::array(elements);
    }
    if (value.is_string())
        return records::json::text(records::json::plain_text(value));
    if (value.is_number_float())
        return records::json::real(value.get<double>());
    return QString::fromStdString(value.dump());
}

/// An empty object when the file is missing, unreadable or no JSON.
Json read_json(const QString& path)
{
    QByteArray content;
    try {
        content = platform::read_file(path);
    } catch (const platform::Error&) {
        return Json::object();
    }
    // The parser would pass over a byte-order mark; a settings file must not begin with one.
    const auto json = content.startsWith("\xEF\xBB\xBF") ? std::nullopt : records::json::parse(content);
    return json.value_or(Json::object());
}

platform::Error holds_no_object(const QString& path)
{
    return platform::Error("Cannot change the settings in " + QDir::toNativeSeparators(path)
                           + ": the file holds no JSON object");
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
{
    if (Json json = read_json(path_); json.is_object())
        object_ = std::move(json);
}

QString SettingsFile::text(const QString& key) const
{
    if (!object_)
        return {};
    const auto member = object_->find(key.toStdString());
    return member != object_->end() && member->is_string() ? records::json::plain_text(*member) : QString();
}

void SettingsFile::set_text(const QString& key, const QString& value)
{
    changeable_object()[key.toStdString()] = value.toStdString();
}

QByteArray SettingsFile::content() const
{
    if (!object_)
        throw holds_no_object(path_);
    return stored_form(*object_).toUtf8();
}

void SettingsFile::save()
{
    const QByteArray content = this->content();
    // Escapes can make a large file too large to be read again, and the choice would be lost with it.
    if (content.size() > records::json::kLongestParsed) {
        throw platform::Error("Cannot save the settings in " + QDir::toNativeSeparators(path_)
                              + ": the file would be too large");
    }
    platform::write_file(path_, content);
}

Json& SettingsFile::changeable_object()
{
    if (!object_)
        throw holds_no_object(path_);
    return *object_;
}

} // namespace strongbox
