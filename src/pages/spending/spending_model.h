/*
 * Joins manual entry, payout and outlay table in one model for QML, and owns all three. Their
 * signals are connected in the constructor.
 */
#pragma once

#include "spending/new_outlay_model.h"
#include "spending/outlays_model.h"
#include "spending/payout_model.h"

namespace spending {

/// The page's three areas, and what each must learn from the others.
class SpendingModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by get_spending")
    Q_PROPERTY(spending::NewOutlayModel* new_outlay READ new_outlay CONSTANT)
    Q_PROPERTY(spending::PayoutModel* payout READ payout CONSTANT)
    Q_PROPERTY(spending::OutlaysModel* outlays READ outlays CONSTANT)

public:
    SpendingModel(ui::Page& page, const QStringList& technicians);

    NewOutlayModel* new_outlay() { return &new_outlay_; }
    PayoutModel* payout() { return &payout_; }
    OutlaysModel* outlays() { return &outlays_; }

    Q_INVOKABLE void go_back();

private:
    // Held by value, so the pointers handed to QML stay the same for the model's whole life, as
    // CONSTANT promises.
    NewOutlayModel new_outlay_;
    PayoutModel payout_;
    OutlaysModel outlays_;
};

} // namespace spending
