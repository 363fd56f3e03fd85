/*
 * Compares each mouse press with the one before, in time and distance, and swallows the second
 * click of a double click if armed.
 */
#include "ui/double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace ui {

bool DoubleClickGuard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return dropping_
               && (event->type() == QEvent::MouseButtonDblClick
                   || event->type() == QEvent::MouseButtonRelease);

    const auto& press = static_cast<QMouseEvent&>(*event);
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool soon = std::cmp_less(press.timestamp() - press_time_, hints.mouseDoubleClickInterval());
    const bool close_by = (press.position() - press_position_).manhattanLength() <= hints.startDragDistance();

    // Any press uses up the arming, even one too late or too far away. The result stays until the
    // next press, so the release and double-click events that follow are dropped too.
    dropping_ = std::exchange(armed_, false) && soon && close_by;
    press_time_ = press.timestamp();
    press_position_ = press.position();
    return dropping_;
}

} // namespace ui
