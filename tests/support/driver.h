#pragma once

#include "support/printers.h"
#include "ui/page.h"

#include <QQuickItem>

namespace support {

/// Uses a window as a person would, with real mouse and key events. Any warning of QML fails the test.
///
/// Controls are found by `objectName`, among those that are visible; the topmost dialog is searched first.
/// A path narrows the search, and an index picks among namesakes in reading order: "table/row[2]/delete_btn".
/// A control that does not appear ends the test. Each action waits until the window has settled.
class Driver {
public:
    explicit Driver(ui::Page& page);
    ~Driver();
    Q_DISABLE_COPY_MOVE(Driver)

    QQuickItem& find(const QString& path);
    bool shows(const QString& path) { return count(path) > 0; }
    int count(const QString& path);

    /// All the texts that a control shows, in reading order; not its icons or a field's label and hint.
    QStringList texts(const QString& path);

    /// The same, joined by blanks.
    QString text(const QString& path) { return texts(path).join(' '); }

    QVariant property(const QString& path, const char* name) { return find(path).property(name); }

    /// The last message of the snack bar, and its colour.
    QString snack();
    QColor snack_color();

    /// A colour by its name in Colors.qml.
    QColor palette(const char* name);

    void click(const QString& path, Qt::MouseButton button = Qt::LeftButton);

    /// Two clicks with no time between them.
    void double_click(const QString& path);

    /// A double click whose first half has taken effect when the second comes.
    void slow_double_click(const QString& path);

    /// Leaves the background work that the click starts running.
    void click_without_waiting(const QString& path);
    void click_outside_dialog();

    /// Clicks into a field and types `text` over its content.
    void fill(const QString& path, const QString& text);
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Keeps a key down until it has repeated.
    void hold(Qt::Key key);

    /// Opens a drop-down and clicks the option with that text.
    void choose(const QString& path, const QString& option);
    QStringList options(const QString& path);

    /// Clicks a button that opens a calendar, turns it to `day`, and confirms.
    void pick_date(const QString& path, QDate day);

    void resize(int width, int height);

    /// Saves the window as `name`.png when LABREVO_SCREENSHOTS names a folder.
    void screenshot(const QString& name);

    /// One at the window's smallest size and one at its first, named by language and width.
    void screenshots(const QString& name);

    /// Waits for the background work, for dialogs to finish opening, and for the next frame.
    void settle();
    void wait_until(const QString& what, const std::function<bool()>& condition);

private:
    QVariant snack_property(const char* name);
    QList<QQuickItem*> matches(const QString& path);
    void wait_for_frame();
    void wait_for_dialogs();
    QPoint reach(QQuickItem& item);
    void click_at(QPoint point, Qt::MouseButton button = Qt::LeftButton);

    ui::Page& page_;
    QtMessageHandler earlier_handler_;
};

} // namespace support
