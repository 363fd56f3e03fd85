#pragma once

#include "ui/page.h"

namespace ledger {

/// The invoice history page, opened on the current month.
ui::View get_ledger(ui::Page& page);

} // namespace ledger
