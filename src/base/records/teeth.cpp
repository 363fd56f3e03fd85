#include "records/teeth.h"

#include "records/json.h"
#include "records/numbers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace records {

QString tooth_system_code(ToothSystem system)
{
    return system == ToothSystem::Fdi ? "ISO" : "US";
}

ToothSystem tooth_system_from_code(const QString& code)
{
    return code == "ISO" ? ToothSystem::Fdi : ToothSystem::Universal;
}

ChartRows get_teeth_data(ToothSystem system)
{
    if (system == ToothSystem::Fdi) {
        return {.upper = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28},
                .lower = {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38}};
    }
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
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();

    // The reader has sorted the keys; their places in the text give the stored order back.
    QStringList keys = object.keys();
    std::ranges::sort(keys, {}, [&text](const QString& key) { return text.indexOf(json::text(key)); });

    TeethDict teeth;
    for (const QString& key : keys) {
        if (const auto tooth = parse_whole_number(key))
            teeth.mark(*tooth, object.value(key).toVariant().toString());
    }
    return teeth;
}

QString TeethDict::to_json() const
{
    QList<json::Member> members;
    for (const auto& [tooth, type] : marks_)
        members.append({QString::number(tooth), json::text(type)});
    return json::object(members);
}

bool TeethDict::contains(int tooth) const
{
    return std::ranges::find(marks_, tooth, &Mark::tooth) != marks_.end();
}

QString TeethDict::type_of(int tooth) const
{
    const auto found = std::ranges::find(marks_, tooth, &Mark::tooth);
    return found == marks_.end() ? QString() : found->type;
}

void TeethDict::mark(int tooth, const QString& type)
{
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
    for (const auto& [tooth, type] : other.marks_)
        mark(tooth, type);
}

} // namespace records
