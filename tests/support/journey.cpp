#include "support/journey.h"

#include "database/profile.h"

#include <QQuickWindow>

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

void Journey::screenshots(const QString& name)
{
    if (!qEnvironmentVariableIsSet("LABREVO_SCREENSHOTS"))
        return;

    const QString language = i18n::language_code(page.preferences().language);
    for (const QSize size : {page.window().minimumSize(), page.window().size()}) {
        driver.resize(size.width(), size.height());
        driver.screenshot(name + '_' + language + '_' + QString::number(size.width()));
    }
}

} // namespace support
