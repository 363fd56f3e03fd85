/*
 * Converts a shade to and from its record, and turns a record into display text. A record is tried
 * as a JSON object first; failing that, it is searched for labelled parts or shown unchanged. Both
 * ways of reading hand a lookup by member name to the same routine, which fills the shade.
 */
#include "records/shade.h"

#include "records/json.h"

#include <nlohmann/json.hpp>

namespace records {
namespace {

constexpr auto kShadeSeparator = " | ";

/// The members that have a value, in their stored order, with the plain text of each.
QList<std::pair<QString, QString>> chosen_members(const Shade& shade, i18n::Language language)
{
    // An unset transparency gives empty text and is left out below, while false gives the word for
    // "no" and stays.
    const QString transparency =
        shade.transparency ? i18n::get_t(*shade.transparency ? "yes" : "no", language) : "";
    QList<std::pair<QString, QString>> members{
        {"cervical", shade.cervical},
        {"body", shade.body},
        {"incisal", shade.incisal},
        {"transparency", transparency},
    };
    members.removeIf([](const auto& member) { return member.second.isEmpty(); });
    return members;
}

QString label_prefix(const QString& member, i18n::Language language)
{
    return i18n::get_t("shade_" + member, language) + ": ";
}

template <typename Lookup>
Shade shade_from(const Lookup& value_of)
{
    Shade shade{.cervical = value_of("cervical"), .body = value_of("body"), .incisal = value_of("incisal")};
    if (const QString word = value_of("transparency"); !word.isEmpty()) {
        // The word may have been stored under either language, so both are tried whatever the
        // current one is. Any other word that is not empty counts as false.
        shade.transparency = word == i18n::get_t("yes", i18n::Language::English)
                             || word == i18n::get_t("yes", i18n::Language::Ukrainian);
    }
    return shade;
}

std::optional<Shade> shade_from_json(const QString& record)
{
    const auto object = json::parse(record.toUtf8());
    if (!object || !object->is_object())
        return std::nullopt;
    return shade_from([&object](const QString& member) {
        const auto value = object->value(member.toStdString(), nlohmann::ordered_json());
        // A stored false or 0 means no code. The boolean is tested apart because it does not
        // compare equal to a number. A missing member arrives as null and ends as empty text too.
        const bool no_code = value.is_boolean() ? !value.get<bool>() : value == 0;
        return no_code ? QString() : json::plain_text(value);
    });
}

} // namespace

QString shade_record(const Shade& shade, i18n::Language language)
{
    QList<json::Member> members;
    for (const auto& [member, value] : chosen_members(shade, language))
        members.append({member, json::text(value)});
    // With nothing chosen the record is empty text, not "{}".
    return members.isEmpty() ? QString() : json::object(members);
}

Shade parse_shade(const QString& record, i18n::Language language)
{
    if (const auto shade = shade_from_json(record))
        return *shade;

    return shade_from([&](const QString& member) {
        const QString prefix = label_prefix(member, language);
        for (const QString& part : record.split(kShadeSeparator)) {
            // Labels must be those of the given language; parts under other labels are passed
            // over, and their zones stay empty.
            if (part.startsWith(prefix))
                return part.sliced(prefix.size()).trimmed();
        }
        return QString();
    });
}

QString format_shade_i18n(const QString& record, i18n::Language language)
{
    const auto shade = shade_from_json(record);
    if (!shade)
        return record;

    QStringList parts;
    // Transparency has gone through a bool by now, so a word stored in one language is shown in
    // the other. The shade codes are shown as stored.
    for (const auto& [member, value] : chosen_members(*shade, language))
        parts << label_prefix(member, language) + value;
    return parts.join(kShadeSeparator);
}

} // namespace records
