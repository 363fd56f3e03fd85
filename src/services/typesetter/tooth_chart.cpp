/*
 * Draws a dental chart as two rows of boxes, one for each jaw. `draw_graphical_formula` fetches
 * the tooth numbers of the chosen system, and `draw_jaw` walks a row from left to right, placing
 * picture, number and mark in each box. Both rows share the measures by distance from the midline,
 * so the left half reads them backwards. Later drawing covers earlier drawing, which fixes the
 * order within a box.
 */
#include "typesetter/tooth_chart.h"

#include "config/tooth_pictures.h"
#include "records/tooth_types.h"

#include <array>
#include <numeric>

namespace typesetter {
namespace {

constexpr int kTeethPerSide = 8;

/// A measure for each tooth of one side of a jaw, from the midline outwards.
using SideMeasures = std::array<double, kTeethPerSide>;

constexpr SideMeasures kBoxWidths{7.5, 7.5, 7.5, 9.5, 9.5, 11.5, 11.5, 11.5};
constexpr double kBoxHeight = 16;
constexpr double kBoxGap = 0.5;
constexpr double kMidlineGap = 2;
// One side is 76 wide, so the chart is 2 * 76 + 15 * 0.5 + 2 = 161.5. It must match the steps of
// `x` in `draw_jaw`, or the chart is no longer centred.
constexpr double kChartWidth = 2 * std::accumulate(kBoxWidths.begin(), kBoxWidths.end(), 0.0)
                               + (2 * kTeethPerSide - 1) * kBoxGap + kMidlineGap;

/// The two rows mirror each other: the numbers stand at the outer edges.
struct Jaw {
    double top;         ///< Below the top of the chart.
    double number_top;  ///< Below the top of the box.
    double picture_top; ///< Below the top of the box.
    SideMeasures picture_scales;
};

constexpr Jaw kUpperJaw{0, 1, 4.5, {1.2, 1.05, 1.15, 1, 1, 1, 1, 1}};
// The top is 35 - 16 = 19, which leaves 3 between the jaws.
constexpr Jaw kLowerJaw{kChartHeight - kBoxHeight, 12.5, 1.5, {0.9, 0.9, 1.1, 1, 1, 1, 1, 1}};

QRectF centred_at(QPointF centre, QSizeF size)
{
    QRectF box({}, size);
    box.moveCenter(centre);
    return box;
}

void draw_tooth_picture(PageWriter& page, const QString& path, const QRectF& slot, double scale)
{
    const QImage picture = read_picture(path);
    // The picture is fitted to the slot first and scaled after, so a scale above 1 may reach
    // beyond the slot. A 100 by 200 picture in a slot of 6 by 10 becomes 5 by 10, and 6 by 12 at
    // 1.2.
    const QSizeF size = QSizeF(picture.size()).scaled(slot.size(), Qt::KeepAspectRatio) * scale;
    page.draw_picture(centred_at(slot.center(), size), picture);
}

void draw_tooth_mark(PageWriter& page, const QRectF& box, const QString& type)
{
    const QColor color = QColor::fromRgb(records::tooth_type(type).rgb);
    page.draw_frame(box, {.outline = color, .line_width = 0.6});

    const TextStyle style{.points = 7, .is_bold = true, .color = color, .halo = 0.5};
    // At least 5 wide, so a short type still gets a proper badge; a text 4 wide gives 7.
    const QRectF badge = centred_at(box.center(), {std::max(page.text_width(type, style) + 3, 5.0), 4.5});
    page.draw_frame(badge, {.outline = color, .line_width = 0.3});
    page.draw_text(badge, type, style, Align::Centre);
}

void draw_jaw(PageWriter& page, double start_y, const Jaw& jaw, const QList<int>& teeth,
              const records::TeethDict& teeth_data, records::ToothSystem system)
{
    double x = centred_on_page(kChartWidth).x;
    for (int index = 0; index < teeth.size(); ++index) {
        if (index == kTeethPerSide)
            x += kMidlineGap;
        const int tooth = teeth[index];
        // Indexes 0 to 7 give 7 down to 0, and 8 to 15 give 0 up to 7. A row longer than 16 teeth
        // would make `at` throw.
        const int from_midline = index < kTeethPerSide ? kTeethPerSide - 1 - index : index - kTeethPerSide;
        const QRectF box(x, start_y + jaw.top, kBoxWidths.at(from_midline), kBoxHeight);

        page.draw_frame(box, {.fill = grey(250)});
        if (const auto path = config::get_tooth_image_path(tooth, records::tooth_system_code(system))) {
            const QRectF slot(x + 0.75, box.top() + jaw.picture_top, box.width() - 1.5, 10);
            draw_tooth_picture(page, *path, slot, jaw.picture_scales.at(from_midline));
        }
        page.draw_text({x, box.top() + jaw.number_top, box.width(), 3}, QString::number(tooth),
                       bold(6, grey(120)), Align::Centre);
        // The mark is looked up by the number printed in the box, so `teeth_data` must use the
        // numbering of `system`.
        if (teeth_data.contains(tooth))
            draw_tooth_mark(page, box, teeth_data.type_of(tooth));
        else
            page.draw_frame(box, {.outline = grey(235), .line_width = 0.1});

        x += box.width() + kBoxGap;
    }
}

} // namespace

void draw_graphical_formula(PageWriter& page, double start_y, const records::TeethDict& teeth_data,
                            records::ToothSystem system)
{
    const auto [upper, lower] = records::get_teeth_data(system);
    draw_jaw(page, start_y, kUpperJaw, upper, teeth_data, system);
    draw_jaw(page, start_y, kLowerJaw, lower, teeth_data, system);
}

} // namespace typesetter
