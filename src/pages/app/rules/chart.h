#pragma once

#include "records/teeth.h"

namespace app {

/// How a tooth is drawn on the chart.
struct ToothShape {
    int cell_width = 0;
    double picture_scale = 1;
};

/// `tooth` is one of the chart's.
ToothShape shape_of(int tooth, records::ToothSystem system);

/// The marks that have a place on the chart, those of the upper jaw first.
records::TeethDict on_chart(const records::TeethDict& teeth, records::ToothSystem system);

/// The marked teeth in chart order, with neighbours joined into ranges: "13-11, 22, 41-31".
QString teeth_text(const records::TeethDict& teeth, records::ToothSystem system);

} // namespace app
