#pragma once

#include "ui/page.h"

#include <QtQml/qqmlregistration.h>

namespace ui {

/// The state and the actions of a page, or of one area of it. Its QML only shows it.
class ViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit ViewModel(Page& page)
        : page_(page)
    {
    }

    QString t(const QString& key, const i18n::Placeholders& values = {}) const
    {
        return page_.t(key, values);
    }

    Page& page_;
};

} // namespace ui
