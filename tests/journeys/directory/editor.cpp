/*
 * Drives the two directory editors for the tests and can disturb the database beneath them. The
 * openers hand the page builder the callback from counted_reload(), so `reloads` tells how often
 * the open editor has asked for a reload. Later steps work on the opened page through the driver,
 * which finds its fields by path strings. Waiting and failing saves are brought about in the
 * database itself, with a lock or a trigger.
 */
#include "editor.h"

#include "catalogue/catalogue.h"
#include "database/connection.h"
#include "workshop/workshop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

ui::SaveCallback Editor::counted_reload()
{
    // `then` may be empty, and calling an empty std::function throws.
    return [this](const std::function<void()>& then) {
        ++reloads;
        if (then)
            then();
    };
}

void Editor::open_catalogue()
{
    open([this](ui::Page& window) { return catalogue::get_db_view(window, counted_reload()); });
}

void Editor::open_workshop()
{
    open([this](ui::Page& window) { return workshop::get_workshop(window, counted_reload()); });
}

void Editor::open_clinic(const QString& name)
{
    open_catalogue();
    driver.choose("clinic_dropdown", "🏢 " + name);
}

void Editor::add_clinic(const QString& name)
{
    driver.click("add_clinic_btn");
    driver.type(name + '\n');
}

void Editor::edit_profile(const QString& row, const QString& text)
{
    driver.click(row);
    driver.fill("edit_field", text);
    driver.click("save_btn");
}

QString Editor::cell(int row, int column)
{
    return QString("data_table/row[%1]/cell[%2]").arg(row).arg(column);
}

QStringList Editor::row_texts(int row)
{
    return driver.texts(QString("data_table/row[%1]").arg(row));
}

void Editor::paste(const QString& path, const QString& clipboard, Qt::Key key, quint32 native_scan_code)
{
    // The clipboard has to be filled before the key arrives.
    QGuiApplication::clipboard()->setText(clipboard);
    driver.click(path);

    // Sent by hand: QTest knows the keys of Latin layouts only.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, native_scan_code, 0, 0);
    // sendEvent() delivers before it returns, so the event may live on the stack.
    QCoreApplication::sendEvent(&page.window(), &press);
    driver.settle();
}

std::unique_lock<std::mutex> Editor::hold_writes()
{
    return database::lock_database(config::paths().DB_PATH);
}

// The trigger's name is fixed: a second call fails while the first trigger exists, and DROP
// TRIGGER refusal lifts the refusal.
void Editor::refuse(const QString& statement, const QString& table)
{
    support::directory_sql("CREATE TRIGGER refusal BEFORE " + statement + " ON " + table
                           + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}
