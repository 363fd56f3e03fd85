#pragma once

#include "ui/page.h"

namespace catalogue {

/// The editor of the laboratory's profile and the clinics' price lists. `on_save_callback` is called after
/// each stored change, also when the user has left the editor meanwhile.
ui::View get_db_view(ui::Page& page, std::function<void()> on_save_callback = {});

} // namespace catalogue
