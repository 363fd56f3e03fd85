/*
 * Writes a document in the background, then opens it; a failure of either step ends in the same
 * choice of message. The names being written are kept to drop repeated requests.
 */
#include "ui/document_opener.h"

#include "config/config.h"
#include "typesetter/stored_documents.h"

namespace ui {

void DocumentOpener::open(const QString& name, std::function<QString()> write)
{
    if (being_written_.contains(name))
        return;
    being_written_.insert(name);

    page_.in_background(
        this, std::move(write),
        [this, name](const QString& path) {
            // Released on success and on failure alike, or later requests for this name would be
            // dropped for good.
            being_written_.remove(name);
            open_document(page_, path);
        },
        [this, name](const Failure& failure) {
            being_written_.remove(name);
            show_document_failure(page_, failure);
        });
}

void open_document(Page& page, const QString& path)
{
    // `attempt` turns a throw into a `Failure`, so opening fails in the same way as writing.
    if (const auto failure = attempt([&path] { config::open_file(path); }))
        show_document_failure(page, *failure);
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
