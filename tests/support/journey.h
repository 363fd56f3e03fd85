#pragma once

#include "support/driver.h"
#include "support/lab.h"

namespace support {

/// A test that uses the real window on an empty laboratory.
class Journey : public testing::Test {
protected:
    explicit Journey(const std::function<void(config::Environment&)>& adjust = {});

    /// Shows one page by itself, as its route would.
    void open(const std::function<ui::View(ui::Page&)>& page_function);

    void screenshots(const QString& name) { driver.screenshots(name); }

    Lab lab;
    ui::Page page;
    Driver driver{page};
};

} // namespace support
