#pragma once

#include "app/page_functions.h"

namespace app {

class InvoiceModel;

/// Puts the page of the current route on top of the invoice page, which owns it.
class Router : public QObject {
public:
    Router(ui::Page& page, InvoiceModel& invoice);

private:
    void route_change();
    void cover_with(const PageEntry& entry);
    void restore_preferences();

    ui::Page& page_;
    InvoiceModel& invoice_;
    QList<PageEntry> pages_;

    /// Those of the invoice page, while another page is shown in those of the stored profile.
    std::optional<records::Preferences> set_aside_;
};

} // namespace app
