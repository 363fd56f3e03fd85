/*
 * Folds and unfolds a panel and lets it run one store at a time. store() accepts a write only
 * while the panel is open and idle, and folds it only if the write reports success.
 */
#include "spending/panel_model.h"

namespace spending {

void PanelModel::toggle()
{
    set_expanded(!is_expanded_);
}

void PanelModel::store(std::function<bool()> write, std::function<void(bool)> done)
{
    // The second half of a double click finds the panel either still storing or already folded.
    if (is_storing_ || !is_expanded_)
        return;

    set_storing(true);
    page_.in_background(
        this, std::move(write),
        [this, done = std::move(done)](bool stored) {
            set_storing(false);
            if (stored) {
                set_expanded(false);
                page_.show_success(t("save_success"));
                emit outlay_stored();
            }
            // Comes last, so `done` finds the panel idle and, after a success, folded. A write
            // that throws never gets here.
            done(stored);
        },
        [this](const ui::Failure& failure) {
            set_storing(false);
            page_.show_db_error(failure);
        });
}

void PanelModel::show_bad_amount()
{
    page_.show_error("Помилка формату суми");
}

void PanelModel::set_expanded(bool expanded)
{
    is_expanded_ = expanded;
    emit is_expanded_changed();
}

void PanelModel::set_storing(bool storing)
{
    is_storing_ = storing;
    emit is_storing_changed();
}

} // namespace spending
