/*
 * Holds the one line of text that the loading screen shows. say() looks a key up and hands the
 * wording to show(), which takes finished text.
 */
#pragma once

#include "ui/view_model.h"

namespace app {

/// What the window says while the program starts.
class LoaderModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)

public:
    explicit LoaderModel(ui::Page& page)
        : ViewModel(page)
    {
    }

    void say(const QString& key) { show(t(key)); }

    void show(const QString& text)
    {
        // Stored before the signal, because bindings read the property again when it fires.
        text_ = text;
        emit changed();
    }

signals:
    void changed();

private:
    QString text_;
};

} // namespace app
