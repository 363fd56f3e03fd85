#pragma once

#include "ui/view_model.h"

namespace ui {

/// The view-model of a dialog; `Page::open_dialog` shows it.
class DialogModel : public ViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const QString& tag() const { return tag_; }
    const QString& source() const { return source_; }

    void close() { emit close_requested(); }

signals:
    void close_requested();

    /// Closed by `close` or by the user. The model is destroyed once the running handler has returned.
    void closed();

protected:
    /// `source` names a QML file whose root is a `Dialog`, as for a `View`.
    DialogModel(Page& page, QString tag, QString source);

private:
    QString tag_;
    QString source_;
};

} // namespace ui
