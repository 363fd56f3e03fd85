#pragma once

#include "ui/save_model.h"

namespace catalogue {

/// The editor of the laboratory's profile and the clinics' price lists. `on_save_callback` is called after
/// each stored change, also when the user has left the editor meanwhile.
ui::View get_db_view(ui::Page& page, ui::SaveCallback on_save_callback = {});

} // namespace catalogue
