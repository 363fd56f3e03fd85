/*
 * Turns tooth numbers of either system into drawing sizes, chart marks and invoice text. Sizes
 * follow from the FDI number, while the order of teeth, jaw by jaw, comes from
 * records::get_teeth_data().
 */
#include "app/rules/chart.h"

#include "config/tooth_pictures.h"

#include <QStringList>

namespace app {

ToothShape shape_of(int tooth, records::ToothSystem system)
{
    constexpr int kCanine = 3;
    constexpr int kFirstMolar = 6;

    const int fdi = system == records::ToothSystem::Fdi ? tooth : config::US_TO_ISO_MAPPING.at(tooth - 1);
    // The last FDI digit counts outwards from the midline: tooth 36 has place 6, so its cell is 50
    // wide and its scale 1.1.
    const int place = fdi % 10;
    const bool upper = fdi < 30;
    if (place > kCanine)
        return {place >= kFirstMolar ? 50 : 42, 1.1};
    if (place == kCanine)
        return {34, upper ? 1.08 : 1.0};
    return {34, upper ? 1.1 : 0.9};
}

records::TeethDict on_chart(const records::TeethDict& teeth, records::ToothSystem system)
{
    const auto [upper, lower] = records::get_teeth_data(system);
    records::TeethDict shown;
    for (const QList<int>& jaw : {upper, lower}) {
        for (const auto& [tooth, type] : teeth.marks()) {
            if (jaw.contains(tooth))
                shown.mark(tooth, type);
        }
    }
    return shown;
}

QString teeth_text(const records::TeethDict& teeth, records::ToothSystem system)
{
    const auto is_marked = [&teeth](int tooth) { return teeth.contains(tooth); };
    const auto [upper, lower] = records::get_teeth_data(system);

    QStringList ranges;
    for (const QList<int>& jaw : {upper, lower}) {
        auto first = std::ranges::find_if(jaw, is_marked);
        while (first != jaw.end()) {
            // The search stops just past the run, so one step back is its final tooth. With 13,
            // 12, 11 and 22 marked, the passes give "13-11" and then "22". No range crosses from
            // one jaw into the other.
            const auto last = std::find_if_not(first, jaw.end(), is_marked) - 1;
            ranges << (first == last ? QString::number(*first) : QString("%1-%2").arg(*first).arg(*last));
            first = std::find_if(last + 1, jaw.end(), is_marked);
        }
    }
    return ranges.join(", ");
}

} // namespace app
