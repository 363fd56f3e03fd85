/*
 * Parses JSON within fixed bounds and builds JSON text from parts that are already JSON. Reading
 * goes from bytes to a value tree, and from there to plain text. Writing escapes keys and texts,
 * then joins them without any further check of the values.
 */
#include "records/json.h"

#include "records/numbers.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace records::json {
namespace {

QString escaped(QChar character)
{
    constexpr QStringView special = u"\"\\\b\f\n\r\t";
    constexpr QStringView letters = u"\"\\bfnrt";
    // The two views run in parallel: the character at an index is escaped with the letter at the
    // same index.
    if (const qsizetype index = special.indexOf(character); index >= 0)
        return QString('\\') + letters[index];
    if (character < u' ' || character > u'~')
        return "\\u" + QString::number(character.unicode(), 16).rightJustified(4, '0');
    return character;
}

} // namespace

std::optional<nlohmann::ordered_json> parse(QByteArrayView utf8)
{
    if (utf8.size() > kLongestParsed)
        return std::nullopt;
    using Event = nlohmann::ordered_json::parse_event_t;
    bool too_deep = false;
    const auto refuse_deep = [&too_deep](int depth, Event event, const nlohmann::ordered_json&) {
        // The outermost level has depth 0, so 64 nested levels pass and the 65th is refused. The
        // flag is needed because refusing an inner value only drops that value, and the rest would
        // pass as a complete result.
        too_deep =
            too_deep
            || ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestParsed);
        return !too_deep;
    };
    // With the last argument false, bad syntax gives a discarded value instead of an exception.
    auto value = nlohmann::ordered_json::parse(utf8.begin(), utf8.end(), refuse_deep, false);
    if (too_deep || value.is_discarded())
        return std::nullopt;
    return value;
}

QString from_utf8(const std::string& utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8));
}

QString plain_text(const nlohmann::ordered_json& value)
{
    if (value.is_string())
        return from_utf8(value.get_ref<const std::string&>());
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'g', QLocale::FloatingPointShortest);
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return {};
}

QString text(const QString& value)
{
    QString result = "\"";
    for (const QChar character : value)
        result += escaped(character);
    return result + '"';
}

QString real(double value)
{
    return format_real(value);
}

QString array(const QStringList& values)
{
    return '[' + values.join(", ") + ']';
}

QString object(const QList<Member>& members)
{
    QStringList parts;
    for (const Member& member : members)
        parts << text(member.key) + ": " + member.value;
    return '{' + parts.join(", ") + '}';
}

} // namespace records::json
