#pragma once

#include "ui/page.h"

#include <chrono>

/// The program in its window: the start-up, the invoice page, and the routes to the other pages.
namespace app {

/// How long the loader stays after the daily backup.
inline constexpr std::chrono::milliseconds kStartUpPause{1500};

/// Begins the start-up, which goes on in the event loop and ends with the invoice page.
void main(ui::Page& page, std::chrono::milliseconds pause = kStartUpPause);

/// Tells why the program cannot run, and closes the window once that has been read.
void refuse_to_start(ui::Page& page, const QString& reason);

} // namespace app
