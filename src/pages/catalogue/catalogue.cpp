/*
 * Opens the catalogue page on a new DatabaseManager, with ui::reload_nothing in place of an empty
 * callback, so that the model can call it unchecked.
 */
#include "catalogue/catalogue.h"

#include "catalogue/database_manager.h"

namespace catalogue {

ui::View get_db_view(ui::Page& page, ui::SaveCallback on_save_callback)
{
    if (!on_save_callback)
        on_save_callback = ui::reload_nothing;
    return {"Labrevo/Catalogue/CataloguePage", std::make_unique<DatabaseManager>(page, on_save_callback)};
}

} // namespace catalogue
