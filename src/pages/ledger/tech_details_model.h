#pragma once

#include "ui/dialog_model.h"
#include "ui/list_model.h"

namespace ledger {

/// An invoice's stored jobs; when it has none, or they cannot be read, what its technician text says.
/// It belongs on a worker thread.
records::Distribution load_work_shares(const records::StoredInvoice& invoice);

/// The dialog that shows how the work on an invoice was shared among the technicians.
class TechDetailsModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QAbstractItemModel* shares READ shares CONSTANT)

public:
    TechDetailsModel(ui::Page& page, const records::Distribution& shares);

    QAbstractItemModel* shares() { return &shares_; }

private:
    using Share = records::DistributionRow;

    ui::ListModel<Share> shares_{
        {"technician", &Share::tech},
        {"process", &Share::proc},
        {"quantity", [](const Share& share) { return QString('x' + share.qty); }},
    };
};

} // namespace ledger
