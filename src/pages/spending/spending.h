#pragma once

#include "ui/page.h"

namespace spending {

/// The page of the laboratory's outlays and of the technicians' payouts.
ui::View get_spending(ui::Page& page);

} // namespace spending
