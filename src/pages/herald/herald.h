#pragma once

#include "herald/release.h"
#include "ui/page.h"

/// Updates: the offer of another version, its checked download, and the script that installs it.
namespace herald {

/// Offers the release when it is not the running version. Calls `go_on` when there is nothing to offer or the
/// user postpones it; when the upgrade starts, the window closes instead.
void process_auto_update(ui::Page& page, const Release& release, const std::function<void()>& go_on);

} // namespace herald
