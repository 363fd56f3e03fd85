#include "catalogue/prompt_model.h"

#include "platform/console.h"

namespace catalogue {

PromptModel::PromptModel(ui::Page& page, Prompt prompt)
    : DialogModel(page, prompt.tag, prompt.source)
    , prompt_(std::move(prompt))
{
}

void PromptModel::confirm(const QString& text)
{
    if (busy_ || !prompt_.accepts(text))
        return;

    const QPointer self(this);
    const auto stored = [self, on_stored = prompt_.on_stored](const QString& result) {
        if (self)
            self->close();
        on_stored(result);
    };
    const auto failed = [self, prompt = prompt_, &page = page_](const ui::Failure& failure) {
        platform::print_line(prompt.console_prefix + failure.text);
        const QString message = prompt.error_prefix + ' ' + failure.text;
        if (self)
            self->set_state(false, message);
        else
            page.show_error(message);
    };

    set_state(true, {});
    page_.in_background(&page_, std::bind_front(prompt_.store, text), stored, failed);
}

void PromptModel::set_state(bool busy, const QString& error)
{
    busy_ = busy;
    error_ = error;
    emit changed();
}

void show_prompt(ui::Page& page, Prompt prompt)
{
    page.open_dialog(std::make_unique<PromptModel>(page, std::move(prompt)));
}

} // namespace catalogue
