/*
 * Reacts to route changes by covering the invoice page or by handing it an invoice to edit. While
 * a page covers it, the invoice page's preferences wait in `set_aside_`.
 */
#include "app/router.h"

#include "app/invoice/invoice_model.h"
#include "database/profile.h"

namespace app {

Router::Router(ui::Page& page, InvoiceModel& invoice)
    : QObject(&invoice)
    , page_(page)
    , invoice_(invoice)
    , pages_(page_functions([&invoice](const std::function<void()>& then) { invoice.soft_reboot(then); }))
{
    connect(&page, &ui::Page::route_changed, this, &Router::route_change);
    connect(&page, &ui::Page::back_requested, this, [&page] { page.go(ui::routes::kInvoice); });
}

void Router::route_change()
{
    // Comes first, so that going from one covering page straight to another sets aside the invoice
    // page's preferences and not the stored profile's.
    restore_preferences();

    const auto entry = std::ranges::find(pages_, page_.route(), &PageEntry::route);
    if (entry != pages_.end())
        cover_with(*entry);
    else if (const auto edit_data = std::exchange(page_.edit_invoice_data, std::nullopt))
        invoice_.load_invoice_for_editing(*edit_data);
}

void Router::cover_with(const PageEntry& entry)
{
    if (!entry.page_function)
        return page_.show_snack(entry.missing_text);

    set_aside_ = page_.preferences();
    page_.set_preferences(database::get_my_info().preferences);
    // The page function must run after the stored preferences are in force; if it fails, they are
    // taken back before the error is shown.
    if (const auto failure = ui::attempt([&] { page_.set_top_view(entry.page_function(page_)); })) {
        restore_preferences();
        page_.show_system_error(*failure);
    }
}

void Router::restore_preferences()
{
    if (const auto preferences = std::exchange(set_aside_, std::nullopt))
        page_.set_preferences(*preferences);
}

} // namespace app
