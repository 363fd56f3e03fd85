#pragma once

#include "ui/save_model.h"

namespace app {

/// A page that can lie on top of the invoice page.
struct PageEntry {
    QString route;
    QString missing_text;                             ///< Shown when the build has no such page.
    std::function<ui::View(ui::Page&)> page_function; ///< Makes the page anew for each visit.
};

/// The route table. The pages that edit the directory call `soft_reboot` after each change that they store.
QList<PageEntry> page_functions(const ui::SaveCallback& soft_reboot);

} // namespace app
