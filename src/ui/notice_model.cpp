/*
 * Shows a notice as a dialog and calls one of its two handlers once the dialog has closed.
 */
#include "ui/notice_model.h"

namespace ui {

NoticeModel::NoticeModel(Page& page, Notice notice)
    : DialogModel(page, notice.tag, "Labrevo/Ui/NoticeDialog")
    , notice_(std::move(notice))
{
    paragraphs_.reset(notice_.paragraphs);
    const auto answer = [this] {
        // `closed` also follows the user's dismissal, so `accepted_` decides; an empty handler is
        // skipped.
        if (const auto& handler = accepted_ ? notice_.on_accept : notice_.on_dismiss)
            handler();
    };
    connect(this, &DialogModel::closed, this, answer, Qt::SingleShotConnection);
}

void NoticeModel::accept()
{
    accepted_ = true;
    close();
}

} // namespace ui
