/*
 * Keeps the marked teeth in one dict and shows them through two list models, one per jaw, whose
 * rows hold just number, size and picture. A tooth's type and colour are looked up in the dict
 * when the view asks for them. A changed mark therefore needs a refresh of the rows, while another
 * numbering needs new rows.
 */
#include "app/invoice/chart_model.h"

#include "app/rules/chart.h"
#include "config/tooth_pictures.h"

#include <QColor>

namespace app {

using records::ToothType;

ChartModel::ChartModel(ui::Page& page)
    : ViewModel(page)
    , types_{
          {"code", [](const ToothType& type) { return QString(type.code); }},
          {"type_color", [](const ToothType& type) { return QColor(type.rgb); }},
          {"name", [this](const ToothType& type) { return t(type.label_key); }},
          {"is_active", [this](const ToothType& type) { return active_tooth_type_ == type.code; }},
      }
    , upper_jaw_(make_jaw())
    , lower_jaw_(make_jaw())
{
    types_.reset({records::kToothTypes.begin(), records::kToothTypes.end()});
    refresh();
}

ui::ListModel<ChartModel::Tooth> ChartModel::make_jaw()
{
    // Reads the dict through `this` on each call, so the rows stay right when `select` replaces
    // it.
    const auto type_of = [this](const Tooth& tooth) { return marks_.type_of(tooth.number); };
    return {
        {"number", &Tooth::number},
        {"cell_width", &Tooth::cell_width},
        {"picture_scale", &Tooth::picture_scale},
        {"picture", &Tooth::picture},
        {"name",
         [this](const Tooth& tooth) { return t("teeth_label") + ' ' + QString::number(tooth.number); }},
        {"type_code", type_of},
        {"type_color",
         [type_of](const Tooth& tooth) { return QColor(records::tooth_type(type_of(tooth)).rgb); }},
    };
}

records::TeethDict ChartModel::selected() const
{
    // Filtered again here, because `refresh` can change the numbering on show without touching the
    // marks.
    return on_chart(marks_, page_.preferences().tooth_system);
}

void ChartModel::select(const records::TeethDict& teeth)
{
    marks_ = on_chart(teeth, page_.preferences().tooth_system);
    update_visuals();
}

void ChartModel::refresh()
{
    const auto [upper, lower] = records::get_teeth_data(page_.preferences().tooth_system);
    upper_jaw_.set_rows(build_teeth(upper));
    lower_jaw_.set_rows(build_teeth(lower));
    types_.refresh();
}

void ChartModel::set_active_type(const QString& code)
{
    // Concerns later marks only; teeth already marked keep their type.
    active_tooth_type_ = code;
    types_.refresh();
}

void ChartModel::toggle_tooth(int tooth)
{
    // A marked tooth is cleared even when another type is active: with 8 marked "C" and "Cm"
    // active, the first call unmarks it and the second marks it "Cm".
    if (marks_.contains(tooth))
        marks_.unmark(tooth);
    else
        marks_.mark(tooth, active_tooth_type_);
    update_visuals();
}

QList<ChartModel::Tooth> ChartModel::build_teeth(const QList<int>& numbers) const
{
    const records::ToothSystem system = page_.preferences().tooth_system;
    QList<Tooth> teeth;
    for (const int number : numbers) {
        const ToothShape shape = shape_of(number, system);
        // Without a path the tooth still gets its cell, with an empty URL for the picture.
        const auto path = config::get_tooth_image_path(number, records::tooth_system_code(system));
        teeth.append(
            {number, shape.cell_width, shape.picture_scale, path ? QUrl::fromLocalFile(*path) : QUrl()});
    }
    return teeth;
}

void ChartModel::update_visuals()
{
    upper_jaw_.refresh();
    lower_jaw_.refresh();
}

} // namespace app
