#pragma once

#include <QtGlobal>

namespace platform {

/// Whether a key event's native scan code is that of the key which a Latin layout gives V, whatever layout
/// is in use: a shortcut such as paste stays where the user's hand knows it. False where the system's scan
/// codes do not tell.
bool is_key_v_position(quint32 native_scan_code);

} // namespace platform
