/*
 * Keeps the shade for the next item and splits its wording into labelled zones for display. A new
 * record, whether from the dialog or the item editor, goes through `set_current_shade()`, which
 * rebuilds the zones.
 */
#include "app/invoice/shade_model.h"

#include "app/invoice/shade_dialog_model.h"
#include "records/shade.h"

namespace app {

ShadeModel::ShadeModel(ui::Page& page)
    : ViewModel(page)
{
}

QString ShadeModel::text() const
{
    return records::format_shade_i18n(current_shade_, page_.preferences().language);
}

void ShadeModel::set_current_shade(const QString& record)
{
    current_shade_ = record;
    refresh();
}

void ShadeModel::refresh()
{
    QList<Zone> zones;
    // "A: x | B: y" gives the zones A with x and B with y. Empty text gives one empty part, which
    // is skipped, so the list ends up empty.
    for (const QString& part : text().split(" | ")) {
        if (part.contains(": "))
            zones.append({part.section(": ", 0, 0), part.section(": ", 1)});
    }
    zones_.set_rows(zones);
    emit changed();
}

void ShadeModel::open_shade_dialog()
{
    auto dialog = std::make_unique<ShadeDialogModel>(page_, current_shade_);
    // Connected before the move, after which `dialog` is null.
    connect(dialog.get(), &ShadeDialogModel::saved, this, &ShadeModel::set_current_shade);
    page_.open_dialog(std::move(dialog));
}

void ShadeModel::toggle_shade_view()
{
    is_expanded_ = !is_expanded_;
    emit changed();
}

} // namespace app
