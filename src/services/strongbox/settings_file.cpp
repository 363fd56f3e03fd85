#include "strongbox/settings_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "records/json.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace strongbox {
namespace {

using Json = nlohmann::json;
using Member = SettingsFile::Member;

/// UTF-8 as text, with U+FFFD for what is no UTF-8. Unlike `QString::fromUtf8`, it keeps a U+FEFF at the
/// start.
QString decoded(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(utf8);
}

/// Gathers the members of the top-level object while the parser reads them, each value in the stored form.
/// Written out as it is read, the way the records' writer does, so that no depth or size of a value can
/// exhaust the stack or take quadratic time.
class MemberReader {
public:
    bool null() { return scalar("null"); }
    bool boolean(bool value) { return scalar(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return scalar(QString::number(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(QString::number(value)); }
    // As written: a number too long for a double keeps its digits.
    bool number_float(Json::number_float_t, const Json::string_t& written)
    {
        return scalar(QString::fromStdString(written));
    }
    bool string(Json::string_t& value)
    {
        const QString text = decoded(value);
        return scalar(records::json::text(text), text);
    }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open('{', true); }
    bool end_object() { return close('}'); }
    bool start_array(std::size_t) { return open('[', false); }
    bool end_array() { return close(']'); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool key(Json::string_t& name)
    {
        if (!in_object())
            return true;
        if (containers_.isEmpty()) {
            key_ = decoded(name);
            value_.clear();
        } else {
            separate(containers_.last());
            value_ += records::json::text(decoded(name)) + ": ";
        }
        return true;
    }

    /// None when the top-level value is no object.
    std::optional<QList<Member>> members() const
    {
        return top_ == Top::Object ? std::optional(members_) : std::nullopt;
    }

private:
    enum class Top { Unread, Object, Other };

    struct Container {
        bool is_object = false;
        bool has_elements = false;
    };

    bool in_object() const { return top_ == Top::Object; }

    void separate(Container& container)
    {
        if (container.has_elements)
            value_ += ", ";
        container.has_elements = true;
    }

    /// Only an element of an array is separated here; one of an object was at its key.
    void begin_element(const QString& start)
    {
        if (!containers_.isEmpty() && !containers_.last().is_object)
            separate(containers_.last());
        value_ += start;
    }

    void end_element(const std::optional<QString>& text = std::nullopt)
    {
        if (!containers_.isEmpty())
            return;
        // A key given twice keeps its first place and its last value, as other readers take it.
        if (const auto known = positions_.constFind(key_); known != positions_.cend())
            members_[*known] = Member{key_, value_, text};
        else {
            positions_.insert(key_, members_.size());
            members_.append(Member{key_, value_, text});
        }
    }

    bool scalar(const QString& json, const std::optional<QString>& text = std::nullopt)
    {
        if (top_ == Top::Unread)
            top_ = Top::Other;
        if (in_object()) {
            begin_element(json);
            end_element(text);
        }
        return true;
    }

    bool open(char bracket, bool is_object)
    {
        if (top_ == Top::Unread) {
            top_ = is_object ? Top::Object : Top::Other;
            if (is_object)
                return true;
        }
        if (in_object()) {
            begin_element(QChar::fromLatin1(bracket));
            containers_.append(Container{.is_object = is_object});
        }
        return true;
    }

    bool close(char bracket)
    {
        if (in_object() && !containers_.isEmpty()) {
            containers_.removeLast();
            value_ += bracket;
            end_element();
        }
        return true;
    }

    Top top_ = Top::Unread;
    QList<Container> containers_; ///< Those open within the current member's value.
    QString key_;
    QString value_;
    QList<Member> members_;
    QHash<QString, qsizetype> positions_;
};

/// The code unit that a "\uXXXX" escape at `at` stands for.
std::optional<char16_t> escaped_unit(const QByteArray& json, qsizetype at)
{
    const QByteArray digits = json.mid(at + 2, 4);
    const auto is_hex = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    if (json.mid(at, 2) != "\\u" || digits.size() != 4 || !std::ranges::all_of(digits, is_hex))
        return std::nullopt;
    return static_cast<char16_t>(digits.toUShort(nullptr, 16));
}

/// The JSON text with U+FFFD in place of every byte that is not UTF-8 and of every escaped half of a UTF-16
/// pair that stands alone: the parser would refuse the whole file for either, and its other members with it.
QByteArray as_unicode(const QByteArray& content)
{
    QByteArray json = decoded(content).toUtf8();
    // Outside a string a backslash is wrong anyway, so escapes can be walked without knowing where strings
    // are.
    for (qsizetype at = json.indexOf('\\'); at >= 0; at = json.indexOf('\\', at)) {
        const auto unit = escaped_unit(json, at);
        if (!unit) {
            at += 2;
            continue;
        }
        if (QChar::isHighSurrogate(*unit)) {
            if (const auto next = escaped_unit(json, at + 6); next && QChar::isLowSurrogate(*next)) {
                at += 12;
                continue;
            }
        }
        if (QChar::isSurrogate(*unit))
            json.replace(at + 2, 4, "fffd");
        at += 6;
    }
    return json;
}

/// Empty when the file is missing, unreadable or no JSON; none when it holds JSON that is no object.
std::optional<QList<Member>> read_members(const QString& path)
{
    QByteArray content;
    try {
        content = platform::read_file(path);
    } catch (const platform::Error&) {
        return QList<Member>();
    }
    // The parser would pass over a byte-order mark; a settings file must not begin with one.
    if (content.startsWith("\xEF\xBB\xBF"))
        return QList<Member>();

    MemberReader reader;
    if (!Json::sax_parse(as_unicode(content).toStdString(), &reader))
        return QList<Member>();
    return reader.members();
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
    , members_(read_members(path_))
{
}

QString SettingsFile::text(const QString& key) const
{
    const QList<Member> members = members_.value_or(QList<Member>());
    const auto member = std::ranges::find(members, key, &Member::key);
    return member == members.end() ? QString() : member->text.value_or(QString());
}

void SettingsFile::set_text(const QString& key, const QString& value)
{
    QList<Member>& members = changeable_members();
    const Member member{key, records::json::text(value), value};
    if (const auto known = std::ranges::find(members, key, &Member::key); known != members.end())
        *known = member;
    else
        members.append(member);
}

void SettingsFile::save()
{
    QList<records::json::Member> stored;
    for (const Member& member : changeable_members())
        stored.append({member.key, member.json});
    platform::write_file(path_, records::json::object(stored).toUtf8());
}

QList<SettingsFile::Member>& SettingsFile::changeable_members()
{
    if (!members_) {
        throw platform::Error("Cannot change the settings in " + QDir::toNativeSeparators(path_)
                              + ": the file holds no JSON object");
    }
    return *members_;
}

} // namespace strongbox
