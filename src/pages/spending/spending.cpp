/*
 * Builds the page's view from its QML component and a model given the profile's technician names.
 */
#include "spending/spending.h"

#include "database/profile.h"
#include "spending/spending_model.h"

namespace spending {

ui::View get_spending(ui::Page& page)
{
    return {"Labrevo/Spending/SpendingPage",
            std::make_unique<SpendingModel>(page, database::get_my_info().technician_names())};
}

} // namespace spending
