#include "app/page_functions.h"

#include "ledger/ledger.h"
#include "spending/spending.h"
#include "vault/vault.h"

namespace app {
namespace {

/// The page function of an editor, which takes a callback as well.
[[maybe_unused]] auto with_callback(auto page_function, const std::function<void()>& on_save_callback)
{
    return [=](ui::Page& page) { return page_function(page, on_save_callback); };
}

} // namespace

QList<PageEntry> page_functions([[maybe_unused]] const std::function<void()>& soft_reboot)
{
    namespace routes = ui::routes;
    return {
        {routes::kHistory, "History module not found", ledger::get_ledger},

        {routes::kCatalogue, "Database module not found", nullptr},

        {routes::kBackup, "Backup module not found", vault::get_vault},

        {routes::kOutlays, "Outlays module not found", spending::get_spending},

        {routes::kLaboratory, "Laboratory module not found", nullptr},
    };
}

} // namespace app
