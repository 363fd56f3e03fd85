#pragma once

#include "ui/page.h"

namespace vault {

/// The backup page: where the daily backups go, and putting one of them back.
ui::View get_vault(ui::Page& page);

} // namespace vault
