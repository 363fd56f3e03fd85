#pragma once

#include "records/teeth.h"
#include "typesetter/page_writer.h"

namespace typesetter {

inline constexpr double kChartHeight = 35;

/// Both jaws from `start_y` down, centred on the page. A marked tooth is outlined and badged in the colour of
/// its type. The cursor stays where it is.
void draw_graphical_formula(PageWriter& page, double start_y, const records::TeethDict& teeth_data,
                            records::ToothSystem system);

} // namespace typesetter
