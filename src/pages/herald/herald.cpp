#include "herald/herald.h"

#include "herald/update_dialog_model.h"

namespace herald {

void process_auto_update(ui::Page& page, const Release& release, const std::function<void()>& go_on)
{
    if (!release.is_update())
        return go_on();

    auto dialog = std::make_unique<UpdateDialogModel>(page, release);
    QObject::connect(dialog.get(), &UpdateDialogModel::postponed, &page, go_on);
    page.open_dialog(std::move(dialog));
}

} // namespace herald
