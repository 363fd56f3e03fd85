#pragma once

#include "ui/save_model.h"

namespace workshop {

/// The editor of each technician's processes and their pay. `on_save_callback` is called after each save,
/// also when the user has left the editor meanwhile.
ui::View get_workshop(ui::Page& page, ui::SaveCallback on_save_callback = {});

} // namespace workshop
