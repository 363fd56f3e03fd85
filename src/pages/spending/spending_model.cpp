/*
 * Connects the page's areas, so that a stored outlay reloads the table.
 */
#include "spending/spending_model.h"

namespace spending {

SpendingModel::SpendingModel(ui::Page& page, const QStringList& technicians)
    : ViewModel(page)
    , new_outlay_(page)
    , payout_(page, technicians)
    , outlays_(page)
{
    connect(&new_outlay_, &PanelModel::outlay_stored, &outlays_, &OutlaysModel::load_table);
    connect(&payout_, &PanelModel::outlay_stored, &outlays_, &OutlaysModel::load_table);
    // After a deletion the sum owed is read anew, which also empties the amount and closes an open
    // details dialog.
    connect(&outlays_, &OutlaysModel::outlay_deleted, &payout_, &PayoutModel::calculate_technician_sum);
}

void SpendingModel::go_back()
{
    page_.go(ui::routes::kHistory);
}

} // namespace spending
