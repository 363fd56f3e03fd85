#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// Filters the window's events, so that a double click acts once. Its second half would otherwise repeat the
/// first, or press what that has put under the pointer: a page, a dialog's backdrop, the next row of a list.
class DoubleClickGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Drops the next click, if it makes a double click with the last.
    Q_INVOKABLE void arm() { armed_ = true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 press_time_ = 0;
    QPointF press_position_;
    bool armed_ = false;
    bool dropping_ = false;
};

} // namespace ui
