#include "workshop/workshop.h"

#include "workshop/laboratory_manager.h"

namespace workshop {

ui::View get_workshop(ui::Page& page, ui::SaveCallback on_save_callback)
{
    return {"Labrevo/Workshop/WorkshopPage",
            std::make_unique<LaboratoryManager>(page, std::move(on_save_callback))};
}

} // namespace workshop
