/*
 * Runs one write at a time on a worker thread and reports how it ended; a call during a write is
 * ignored.
 */
#include "ui/save_model.h"

#include "platform/console.h"

namespace ui {

SaveModel::SaveModel(Page& page, QString console_prefix)
    : ViewModel(page)
    , console_prefix_(std::move(console_prefix))
{
}

void SaveModel::run(const std::function<Write()>& collect,
                    std::function<void(const QString& confirmation)> on_saved)
{
    if (is_saving_)
        return;

    const auto finish = [self = QPointer(this)] {
        if (self)
            self->set_saving(false);
    };
    const auto saved = [finish, on_saved = std::move(on_saved), &page = page_] {
        finish();
        on_saved("✅ " + page.t("save_success_msg"));
    };
    const auto failed = [finish, prefix = console_prefix_, &page = page_](const Failure& failure) {
        finish();
        page.show_snack("❌ Error: " + failure.text);
        platform::print_line(prefix + failure.text);
    };

    set_saving(true);
    // The context is the page, not this model, so `saved` still comes when the model is gone. What
    // `collect` throws goes to `failed` too, which also clears the saving state.
    if (const auto failure = attempt([&] { page_.in_background(&page_, collect(), saved, failed); }))
        failed(*failure);
}

void SaveModel::set_saving(bool saving)
{
    is_saving_ = saving;
    emit changed();
}

} // namespace ui
