#include "ledger/ledger.h"

#include "ledger/ledger_model.h"

namespace ledger {

ui::View get_ledger(ui::Page& page)
{
    return {"Labrevo/Ledger/LedgerPage", std::make_unique<LedgerModel>(page)};
}

} // namespace ledger
