#pragma once

#include "ui/page.h"

namespace workshop {

/// The editor of each technician's processes and their pay. `on_save_callback` is called after each save,
/// also when the user has left the editor meanwhile.
ui::View get_workshop(ui::Page& page, std::function<void()> on_save_callback = {});

} // namespace workshop
