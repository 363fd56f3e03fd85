#pragma once

#include "ui/page.h"

#include <QSet>

namespace ui {

/// Writes PDF documents in the background and shows them in the system's viewer. The window keeps one, so a
/// document still opens after the user has left the page that asked for it.
class DocumentOpener : public QObject {
    Q_OBJECT

public:
    explicit DocumentOpener(Page& page)
        : page_(page)
    {
    }

    /// `write` runs on another thread and gives the document's path. A failure is shown to the user.
    /// The request is dropped while an earlier one with the same `name` is still being written.
    void open(const QString& name, std::function<QString()> write);

private:
    Page& page_;
    QSet<QString> being_written_;
};

/// Shows a written document in the system's viewer, or tells the user why it cannot.
void open_document(Page& page, const QString& path);

/// Tells the user why a document could not be written or opened.
void show_document_failure(Page& page, const Failure& failure);

} // namespace ui
