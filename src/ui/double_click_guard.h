#pragma once

#include <QObject>
#include <QPointF>

namespace ui {

/// Filters a window's events. When the first half of a double click has changed the page or closed a dialog,
/// the second half would press whatever lies there now, unseen; it is dropped.
class DoubleClickGuard : public QObject {
public:
    void note_scene_change() { scene_changed_ = true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 press_time_ = 0;
    QPointF press_position_;
    bool scene_changed_ = false; ///< Since the last press.
    bool dropping_ = false;
};

} // namespace ui
