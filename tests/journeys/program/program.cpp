#include "program/program.h"

#include "app/app.h"

namespace support {

void ProgramJourney::start()
{
    app::main(page, {});
    driver.wait_until("the invoice page", [this] { return driver.shows("calculator_content"); });
    driver.settle();
}

} // namespace support
