/*
 * Supplies the tooth charts of both numbering systems and keeps the marked teeth with their types.
 * Marks form a list in marking order, with each tooth in it once. Building from a list, reading
 * JSON and merging all go through the same marking step, which upholds this; the other lookups
 * search the list from its start.
 */
#include "records/teeth.h"

#include "records/json.h"
#include "records/numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace records {
namespace {

/// A type code is text; any other value that an older file holds is taken in its plain form.
QString type_text(const nlohmann::ordered_json& value)
{
    // A fraction keeps its point here: 2.0 gives "2.0", where the plain text would be "2".
    return value.is_number_float() ? format_decimal(value.get<double>()) : json::plain_text(value);
}

} // namespace

QString tooth_system_code(ToothSystem system)
{
    return system == ToothSystem::Fdi ? "ISO" : "US";
}

ToothSystem tooth_system_from_code(const QString& code)
{
    // Any code other than "ISO", an empty one included, selects the Universal numbering.
    return code == "ISO" ? ToothSystem::Fdi : ToothSystem::Universal;
}

ChartRows get_teeth_data(ToothSystem system)
{
    if (system == ToothSystem::Fdi) {
        return {.upper = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28},
                .lower = {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38}};
    }
    // The lower row runs backwards so that opposing teeth share a column: 1 stands above 32, and
    // 16 above 17.
    return {.upper = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
            .lower = {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17}};
}

TeethDict::TeethDict(std::initializer_list<Mark> marks)
{
    for (const auto& [tooth, type] : marks)
        mark(tooth, type);
}

TeethDict TeethDict::from_json(const QString& text)
{
    // A reader that keeps the members' order: the teeth are shown in the order they were marked.
    const auto object = json::parse(text.toUtf8());
    TeethDict teeth;
    if (!object || !object->is_object())
        return teeth;
    for (const auto& [key, value] : object->items()) {
        // Keys that are no whole number are skipped, and the rest is kept. Keys such as "11" and
        // "+11" name the same tooth, and the later type wins.
        if (const auto tooth = parse_whole_number(QString::fromStdString(key)))
            teeth.mark(*tooth, type_text(value));
    }
    return teeth;
}

QString TeethDict::to_json() const
{
    QList<json::Member> members;
    for (const auto& [tooth, type] : marks_)
        members.append({QString::number(tooth), json::text(type)});
    // Without marks this gives "{}", not empty text.
    return json::object(members);
}

bool TeethDict::contains(int tooth) const
{
    return std::ranges::find(marks_, tooth, &Mark::tooth) != marks_.end();
}

QString TeethDict::type_of(int tooth) const
{
    const auto found = std::ranges::find(marks_, tooth, &Mark::tooth);
    // A tooth marked with an empty type gives the same answer as an unmarked one; only `contains`
    // tells them apart.
    return found == marks_.end() ? QString() : found->type;
}

void TeethDict::mark(int tooth, const QString& type)
{
    // Marking a tooth again changes its type but not its place. To move it to the end, it must be
    // unmarked first.
    if (const auto found = std::ranges::find(marks_, tooth, &Mark::tooth); found != marks_.end())
        found->type = type;
    else
        marks_.append({tooth, type});
}

void TeethDict::unmark(int tooth)
{
    marks_.removeIf([tooth](const Mark& mark) { return mark.tooth == tooth; });
}

void TeethDict::merge(const TeethDict& other)
{
    // The other's types win for shared teeth, and its new teeth follow at the end: 11, 12 merged
    // with 12, 13 gives 11, 12, 13.
    for (const auto& [tooth, type] : other.marks_)
        mark(tooth, type);
}

} // namespace records
