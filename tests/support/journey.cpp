/*
 * Builds the laboratory before the page and its driver, then shows one page with the stored
 * preferences and lets it settle.
 */
#include "support/journey.h"

#include "database/profile.h"

namespace support {

Journey::Journey(const std::function<void(config::Environment&)>& adjust)
    : lab(adjust)
{
}

void Journey::open(const std::function<ui::View(ui::Page&)>& page_function)
{
    page.set_preferences(database::get_my_info().preferences);
    page.set_top_view(page_function(page));
    driver.settle();
}

} // namespace support
