/*
 * Passes the page on and keeps the dialog's tag and source.
 */
#include "ui/dialog_model.h"

namespace ui {

DialogModel::DialogModel(Page& page, QString tag, QString source)
    : ViewModel(page)
    , tag_(std::move(tag))
    , source_(std::move(source))
{
}

} // namespace ui
