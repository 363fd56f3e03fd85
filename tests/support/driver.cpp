/*
 * Turns names of controls into mouse and key events in a real window and waits for the window to
 * come to rest afterwards. A path is resolved among the visible items, polled until something
 * matches, scrolled into view and then clicked at its centre. Most actions end in settle(), which
 * waits for background work, opening dialogs and unrolling parts, so the next step sees a finished
 * window. While a driver lives, its handler receives the messages of the whole process; the
 * destructor puts back the one it found, so nested drivers must end in reverse order.
 */
#include "support/driver.h"

#include "platform/error.h"
#include "ui/choice_model.h"
#include "ui/date_picker_model.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace support {
namespace {

// The limit for a single wait. Only a wait that fails takes this long.
constexpr int kPatienceMs = 30'000;

// Records a failure without ending the test, so several warnings can be reported in one run.
void fail_on_warning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The platform's complaints about the machine that the tests run on are not the program's.
    static const QRegularExpression of_machine("^(QStandardPaths|This plugin does not support)");
    if (type == QtDebugMsg || type == QtInfoMsg || of_machine.match(message).hasMatch())
        return;
    ADD_FAILURE() << message.toStdString();
}

void visit_visible(QQuickItem& item, const std::function<void(QQuickItem&)>& visit)
{
    // A hidden or fully transparent item hides its children too, so the whole branch is skipped.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    visit(item);
    for (QQuickItem* child : item.childItems())
        visit_visible(*child, visit);
}

QList<QQuickItem*> named_within(QQuickItem& scope, const QString& name)
{
    QList<QQuickItem*> found;
    visit_visible(scope, [&](QQuickItem& item) {
        // A dialog's name is on the popup, which owns the item that is drawn.
        const bool is_popup = item.inherits("QQuickPopupItem");
        if ((is_popup ? item.parent() : &item)->objectName() == name)
            found.append(&item);
    });
    // Sorts by the top edge, then by the left one. Tops must be equal to count as one row: an item
    // even slightly lower comes later, however far left it is. Items with the same corner stay in
    // visiting order, parent before child.
    std::ranges::stable_sort(found, {}, [](const QQuickItem* item) {
        const QPointF corner = item->mapToScene({});
        return std::pair(corner.y(), corner.x());
    });
    return found;
}

// Callers treat the last dialog in the list as the topmost.
QList<QObject*> open_dialogs(const ui::Page& page)
{
    QList<QObject*> dialogs = page.findChildren<QObject*>();
    dialogs.removeIf([](const QObject* object) {
        return !object->inherits("QQuickDialog") || !object->property("visible").toBool();
    });
    return dialogs;
}

void scroll_into_view(const QQuickItem& item)
{
    // Goes through every scrolling view around the item, from the innermost outwards. The centre
    // is mapped anew for each, because scrolling an inner view has moved the item.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item.mapToItem(view, item.boundingRect().center());
        // Scrolls only if the centre lies outside, and then brings it to the middle: at 500 in a
        // view 400 high, the offset grows by 500 - 200 = 300. Near the end of the content that can
        // go too far, which returnToBounds corrects.
        const auto scroll = [view](const char* offset, qreal position, qreal extent) {
            if (position < 0 || position > extent)
                view->setProperty(offset, view->property(offset).toReal() + position - extent / 2);
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
        QMetaObject::invokeMethod(view, "returnToBounds");
    }
}

// A table that unrolls or a box that folds moves what lies below it.
bool has_unrolling_item(QQuickItem& root)
{
    bool found = false;
    visit_visible(root, [&found](const QQuickItem& item) { found |= item.property("unrolling").toBool(); });
    return found;
}

// A name that the icon font lacks is drawn as its letters.
void expect_known_icons(QQuickItem& root)
{
    visit_visible(root, [](const QQuickItem& item) {
        if (item.objectName() == "icon_glyph" && item.width() > 1.5 * item.parentItem()->implicitWidth())
            ADD_FAILURE() << "No such icon: " << item.property("text").toString().toStdString();
    });
}

} // namespace

// The handler is installed before the window is activated, so warnings from its first display
// count as well.
Driver::Driver(ui::Page& page)
    : page_(page)
    , earlier_handler_(qInstallMessageHandler(fail_on_warning))
{
    page_.window().requestActivate();
    wait_until("the window", [this] { return page_.window().isExposed(); });
}

Driver::~Driver()
{
    qInstallMessageHandler(earlier_handler_);
}

QList<QQuickItem*> Driver::matches(const QString& path)
{
    // Splits "row[2]" into "row" and "2". Without brackets the second group captures nothing.
    static const QRegularExpression step_form(R"(^(.*?)(?:\[(\d+)\])?$)");
    const auto follow = [&path](QQuickItem* scope) {
        QList<QQuickItem*> found{scope};
        for (const QString& step : path.split('/')) {
            if (found.isEmpty())
                break;
            const auto parts = step_form.match(step);
            // Each step searches within the first match of the step before. An index counts from
            // 0, so "row[2]" is the third row; one beyond the end leaves an empty list, and the
            // path matches nothing.
            found = named_within(*found.first(), parts.captured(1));
            if (parts.hasCaptured(2))
                found = found.mid(parts.captured(2).toInt(), 1);
        }
        return found;
    };

    if (const QList<QObject*> dialogs = open_dialogs(page_); !dialogs.isEmpty()) {
        // Starts at the parent of the content, the popup's own item, so that the dialog's name and
        // parts outside its content can be found. If the dialog has no match, the window behind it
        // is searched.
        QQuickItem* topmost = dialogs.last()->property("contentItem").value<QQuickItem*>()->parentItem();
        if (const QList<QQuickItem*> found = follow(topmost); !found.isEmpty())
            return found;
    }
    return follow(page_.window().contentItem());
}

QQuickItem& Driver::find(const QString& path)
{
    QList<QQuickItem*> found;
    // Searches again at each poll, so a control may appear late. The list kept is that of the
    // successful try.
    wait_until(path, [&] { return !(found = matches(path)).isEmpty(); });
    return *found.first();
}

int Driver::count(const QString& path)
{
    // Does not wait, so shows() tells what is visible at this moment.
    return static_cast<int>(matches(path).size());
}

QStringList Driver::texts(const QString& path)
{
    static const QStringList decoration{"icon_glyph", "field_label", "field_hint"};
    QStringList found;
    visit_visible(find(path), [&found](const QQuickItem& item) {
        const bool is_text = item.inherits("QQuickText") || item.inherits("QQuickTextInput")
                             || item.inherits("QQuickTextEdit");
        if (is_text && !decoration.contains(item.objectName()))
            found << item.property("text").toString();
    });
    found.removeAll(QString());
    return found;
}

QVariant Driver::snack_property(const char* name)
{
    // The window makes its snack bar only for the first message.
    const auto* snack_bar = page_.window().findChild<QObject*>("snack_bar");
    return snack_bar ? snack_bar->property(name) : QVariant();
}

QString Driver::snack()
{
    return snack_property("text").toString();
}

QColor Driver::snack_color()
{
    return snack_property("color").value<QColor>();
}

QPoint Driver::reach(QQuickItem& item)
{
    // An opening dialog may still move its controls, so the position is taken only after it has
    // opened and the views have scrolled. A centre outside the window is recorded as a failure,
    // but the point is still returned.
    wait_for_dialogs();
    scroll_into_view(item);
    const QPoint centre = item.mapToScene(item.boundingRect().center()).toPoint();
    EXPECT_TRUE(QRect({}, page_.window().size()).contains(centre))
        << item.objectName().toStdString() << " lies outside the window";
    return centre;
}

void Driver::click_at(QPoint point, Qt::MouseButton button)
{
    // Moves the pointer first, so that the control sees it hover before the press.
    QTest::mouseMove(&page_.window(), point);
    QTest::mouseClick(&page_.window(), button, {}, point);
}

void Driver::click(const QString& path, Qt::MouseButton button)
{
    click_at(reach(find(path)), button);
    settle();
}

void Driver::double_click(const QString& path)
{
    QTest::mouseDClick(&page_.window(), Qt::LeftButton, {}, reach(find(path)));
    settle();
}

void Driver::slow_double_click(const QString& path)
{
    const QPoint point = reach(find(path));
    click_at(point);
    settle();
    // QTest moves its clock on after each click, to keep it apart from the next.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    // Uses the point found before the first click, since that click may have changed or replaced
    // the control.
    click_at(point);
    settle();
}

void Driver::click_without_waiting(const QString& path)
{
    click_at(reach(find(path)));
    // Waits for one frame only, so a test can look at the window while the work is still running.
    wait_for_frame();
}

void Driver::click_outside_dialog()
{
    wait_for_dialogs();
    click_at({4, 4});
    settle();
}

void Driver::fill(const QString& path, const QString& text)
{
    click_at(reach(find(path)));
    // Selects and deletes the old content first, so an empty text clears the field.
    QTest::keySequence(&page_.window(), QKeySequence::SelectAll);
    QTest::keyClick(&page_.window(), Qt::Key_Backspace);
    type(text);
}

void Driver::type(const QString& text)
{
    // For Latin letters and digits the key code equals the upper-case character, so "a" is sent as
    // Key_A. The event also carries the character itself, which keeps its case and lets other
    // alphabets through.
    for (const QChar character : text) {
        const auto key =
            character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &page_.window(), key, QString(character), {});
    }
    settle();
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&page_.window(), key, modifiers);
    settle();
}

void Driver::hold(Qt::Key key)
{
    // Sends two presses, the second marked as a repeat, and one release at the end.
    for (const bool is_repeat : {false, true})
        QTest::simulateEvent(&page_.window(), true, key, {}, {}, is_repeat);
    QTest::keyRelease(&page_.window(), key);
    settle();
}

QStringList Driver::options(const QString& path)
{
    const QAbstractItemModel* listed = property(path, "choice").value<ui::ChoiceModel*>()->listed();
    QStringList found;
    for (int row = 0; row < listed->rowCount(); ++row)
        found << listed->index(row, 0).data(Qt::UserRole).toString();
    return found;
}

void Driver::choose(const QString& path, const QString& option)
{
    // The row comes from the same model that the open list shows, so it serves as its index below.
    const auto row = static_cast<int>(options(path).indexOf(option));
    if (row < 0)
        throw platform::Error(path + " does not offer \"" + option + "\" but: " + options(path).join(", "));
    // A list that is already open is not clicked again.
    if (!shows("options"))
        click(path);

    QQuickItem& list = find("options");
    // Making the row current lets the list create its item even if it was scrolled out of sight.
    // The choice itself is still made by a click.
    list.setProperty("currentIndex", row);
    wait_for_frame();
    click_at(reach(*list.property("currentItem").value<QQuickItem*>()));
    settle();
}

void Driver::pick_date(const QString& path, QDate day)
{
    click(path);
    const auto* calendar = open_dialogs(page_).last()->property("model").value<ui::DatePickerModel*>();
    // The year comes first, because the months are compared without it. From March 2026 to January
    // 2027 this goes one year forward, then two months back.
    while (calendar->shown().year() != day.year())
        click(calendar->shown().year() < day.year() ? "next_year_btn" : "previous_year_btn");
    while (calendar->shown().month() != day.month())
        click(calendar->shown().month() < day.month() ? "next_month_btn" : "previous_month_btn");
    click("day_" + QString::number(day.day()));
    click("accept_btn");
}

void Driver::resize(int width, int height)
{
    page_.window().resize(width, height);
    // The window system may apply a new size later, so the content is watched until it has it.
    wait_until("the new size", [&] { return page_.window().contentItem()->size() == QSizeF(width, height); });
    settle();
}

void Driver::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("LABREVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    wait_for_dialogs();
    QDir().mkpath(folder);
    page_.window().grabWindow().save(folder + '/' + name + ".png");
}

void Driver::screenshots(const QString& name)
{
    if (!qEnvironmentVariableIsSet("LABREVO_SCREENSHOTS"))
        return;

    const QString language = i18n::language_code(page_.preferences().language);
    // Both sizes are read before the first resize, so the second pass brings the window back to
    // the size it had.
    for (const QSize size : {page_.window().minimumSize(), page_.window().size()}) {
        resize(size.width(), size.height());
        screenshot(name + '_' + language + '_' + QString::number(size.width()));
    }
}

void Driver::settle()
{
    // A result may change the route or start more work.
    do {
        // Dialogs opened by a result are waited for too. If work has started meanwhile, the round
        // begins again.
        wait_until("the background work", [this] { return page_.is_idle(); });
        wait_for_dialogs();
    } while (!page_.is_idle());
    while (has_unrolling_item(*page_.window().contentItem()))
        wait_for_frame();
    expect_known_icons(*page_.window().contentItem());
}

void Driver::wait_for_dialogs()
{
    wait_for_frame();
    wait_until("a dialog to open", [this] {
        // A dialog is visible from the start of its opening animation but "opened" only at its
        // end. With no dialog the condition holds at once.
        return std::ranges::all_of(open_dialogs(page_),
                                   [](const QObject* dialog) { return dialog->property("opened").toBool(); });
    });
}

void Driver::wait_for_frame()
{
    // Handles pending events before counting starts, so a frame they cause is not taken for the
    // new one.
    QCoreApplication::processEvents();
    const QSignalSpy frames(&page_.window(), &QQuickWindow::afterAnimating);
    // Asks for a frame even if nothing has changed, as none might come otherwise. A hidden window
    // draws none, which also ends the wait.
    page_.window().update();
    wait_until("a frame", [&] { return !frames.isEmpty() || !page_.window().isVisible(); });
}

void Driver::wait_until(const QString& what, const std::function<bool()>& condition)
{
    if (!QTest::qWaitFor(condition, kPatienceMs)) {
        // Keeps a picture of the window as it was when the wait ran out; the exception then ends
        // the test.
        screenshot("timed_out");
        throw platform::Error("Waited in vain for " + what + "; the snack bar said: " + snack());
    }
}

QColor Driver::palette(const char* name)
{
    // The colours exist only in QML, so a small object made by the window's own engine reads them.
    // The colour is copied out before that object is destroyed on return.
    QQmlComponent probe(qmlEngine(&page_.window()));
    probe.setData("import QtQml; import Labrevo.Ui; QtObject { property QtObject colors: Colors }", {});
    const std::unique_ptr<QObject> object(probe.create());
    return object->property("colors").value<QObject*>()->property(name).value<QColor>();
}

} // namespace support
