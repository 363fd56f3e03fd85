/*
 * Starts the program on the given page and returns once its invoice page shows.
 */
#include "program/program.h"

#include "app/app.h"

namespace support {

void start_program(ui::Page& page, Driver& driver)
{
    app::main(page, {});
    driver.wait_until("the invoice page", [&driver] { return driver.shows("calculator_content"); });
    driver.settle();
}

} // namespace support
