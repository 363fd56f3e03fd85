/*
 * Builds the table that pairs routes with the functions that make their pages. Three of these are
 * called with the page alone; the two editors also need the save callback, so with_callback()
 * wraps them into the same one-argument form.
 */
#include "app/page_functions.h"

#include "catalogue/catalogue.h"
#include "ledger/ledger.h"
#include "spending/spending.h"
#include "vault/vault.h"
#include "workshop/workshop.h"

namespace app {
namespace {

/// The page function of an editor, which takes a callback as well.
auto with_callback(auto page_function, const ui::SaveCallback& on_save_callback)
{
    // Captures copies, since the returned function stays in the table after this call and its
    // reference parameter are gone.
    return [=](ui::Page& page) { return page_function(page, on_save_callback); };
}

} // namespace

QList<PageEntry> page_functions(const ui::SaveCallback& soft_reboot)
{
    namespace routes = ui::routes;
    return {
        {routes::kHistory, "History module not found", ledger::get_ledger},
        {routes::kCatalogue, "Database module not found", with_callback(catalogue::get_db_view, soft_reboot)},
        {routes::kBackup, "Backup module not found", vault::get_vault},
        {routes::kOutlays, "Outlays module not found", spending::get_spending},
        {routes::kLaboratory, "Laboratory module not found",
         with_callback(workshop::get_workshop, soft_reboot)},
    };
}

} // namespace app
