#include "ui/document_opener.h"

#include "config/config.h"
#include "typesetter/stored_documents.h"

namespace ui {

void DocumentOpener::open(const QString& name, std::function<QString()> write)
{
    if (being_written_.contains(name))
        return;
    being_written_.insert(name);

    const auto finish = [this, name](const std::optional<Failure>& failure) {
        being_written_.remove(name);
        if (failure)
            show_document_failure(page_, *failure);
    };
    page_.in_background(
        this, std::move(write),
        [finish](const QString& path) { finish(attempt([&path] { config::open_file(path); })); }, finish);
}

void show_document_failure(Page& page, const Failure& failure)
{
    if (failure.is<typesetter::InvoiceUnreadable>())
        page.show_db_error(failure);
    else if (failure.is<platform::FileHeldOpen>())
        page.show_snack("Будь ласка, закрийте попередній PDF файл перед генерацією нового!", "red600");
    else
        page.show_snack("Помилка створення PDF: " + failure.text, "red600");
}

} // namespace ui
