#pragma once

#include "support/journey.h"

namespace support {

/// Starts the program as the launcher does, but without the loader's pause, and waits for the invoice page.
void start_program(ui::Page& page, Driver& driver);

/// A journey through the whole program: seed the laboratory, `start()`, and go on from the invoice page.
/// Its header leads on with "lbl_db", "lbl_history", "lbl_laboratory", "lbl_backup" and "lbl_settings".
class ProgramJourney : public Journey {
protected:
    using Journey::Journey;

    void start() { start_program(page, driver); }
};

} // namespace support
