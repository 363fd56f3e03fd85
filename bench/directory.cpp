/*
 * Checks that opening a long price list costs little more than opening a short one. Two clinics
 * are seeded in a laboratory, the real catalogue view is put on a page, and a driver finds the tab
 * choice. Each go starts from the profile tab, so that it includes the whole switch.
 */
#include "catalogue/catalogue.h"
#include "harness/harness.h"
#include "support/driver.h"
#include "support/lab.h"
#include "support/seed.h"
#include "ui/choice_model.h"

#include <QQuickWindow>

namespace {

void seed_price_list(const QString& clinic, int size)
{
    QList<support::PriceRow> rows;
    for (int row = 0; row < size; ++row)
        rows.append(
            {clinic + ": коронка " + QString::number(row), 100.5 + row, "Dr. Adams", "adams@clinic.test"});
    support::seed_clinic(clinic, rows);
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    support::seed_profile();
    seed_price_list("Short", 20);
    seed_price_list("Long", 2000);

    ui::Page page;
    support::Driver driver(page);
    page.set_top_view(catalogue::get_db_view(page));
    driver.settle();
    auto* tabs = driver.property("clinic_dropdown", "choice").value<ui::ChoiceModel*>();

    // From the choice of the tab to its finished picture.
    const auto open_tab = [&](int tab) {
        // `grabWindow` renders the window before it returns, so the time covers the drawing too.
        tabs->pick(tab);
        page.window().grabWindow();
    };
    const auto back_to_profile = [&] {
        open_tab(0);
        driver.settle();
    };

    // Tab 0 is the profile, 1 "Short" and 2 "Long"; the text check below proves that 2 is the long
    // list.
    open_tab(2);
    require(driver.text("data_table/row[1]/cell") == "Long: коронка 1", "the long list is on screen");
    compare("A price list of 2,000 rows against one of 20", 2, {[&] { open_tab(2); }, back_to_profile},
            {[&] { open_tab(1); }, back_to_profile});
}
