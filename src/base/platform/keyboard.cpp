#include "platform/keyboard.h"

namespace platform {

bool is_key_v_position(quint32 native_scan_code)
{
#if defined(Q_OS_WIN)
    return native_scan_code == 0x2F; // The PC keyboard's set 1.
#elif defined(Q_OS_MACOS)
    Q_UNUSED(native_scan_code);
    return false;
#else
    return native_scan_code == 55; // The X and Wayland key code: evdev's KEY_V and 8.
#endif
}

} // namespace platform
