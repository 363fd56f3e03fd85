#include "strongbox/settings_file.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace strongbox {
namespace {

using records::json::Member;

QString decoded_text(const QString& json)
{
    return QJsonDocument::fromJson('[' + json.toUtf8() + ']').array().at(0).toString();
}

QString in_stored_form(const QString& token)
{
    if (token.startsWith('"'))
        return records::json::text(decoded_text(token));
    return token == "," || token == ":" ? token + ' ' : token;
}

/// Splits a valid JSON object by hand, since `QJsonObject` sorts the members and rounds long numbers.
QList<Member> split_members(const QString& object)
{
    static const QRegularExpression token_pattern(R"("(?:[^"\\]|\\.)*+"|[][{}:,]|[^][{}:,"\s]+)");

    QList<Member> members;
    bool in_value = false;
    int depth = 0;
    for (const QRegularExpressionMatch& match : token_pattern.globalMatch(object)) {
        const QString token = match.captured();
        if (token == "}" || token == "]")
            --depth;

        if (depth == 1 && (token == ":" || token == ","))
            in_value = token == ":";
        else if (depth > 0 && in_value)
            members.last().value += in_stored_form(token);
        else if (depth > 0)
            members.append({.key = decoded_text(token)});

        if (token == "{" || token == "[")
            ++depth;
    }
    return members;
}

QList<Member> read_members(const QString& path)
{
    try {
        const QByteArray content = platform::read_file(path).trimmed();
        if (content.startsWith('{') && QJsonDocument::fromJson(content).isObject())
            return split_members(QString::fromUtf8(content));
        return {};
    } catch (const platform::Error&) {
        return {};
    }
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
    , members_(read_members(path_))
{
}

QString SettingsFile::text(const QString& key) const
{
    const auto member = std::ranges::find(members_, key, &Member::key);
    return member == members_.end() ? QString() : decoded_text(member->value);
}

void SettingsFile::set_text(const QString& key, const QString& value)
{
    const auto member = std::ranges::find(members_, key, &Member::key);
    if (member == members_.end())
        members_.append({key, records::json::text(value)});
    else
        member->value = records::json::text(value);
}

void SettingsFile::save() const
{
    platform::write_file(path_, records::json::object(members_).toUtf8());
}

} // namespace strongbox
