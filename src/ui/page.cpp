/*
 * Owns the QML engine and the shell window, and puts views and dialogs into it as `Scene` objects.
 * `go` queues a change of route: the dialogs and the top view are gone before `route_changed` is
 * emitted. Each dialog's model, popup and scene are wired together in `stack_dialog`, so that
 * closing the popup ends all three. Callbacks of background work and of drawing and idle waits run
 * through `guarded`, which turns an exception into a message on screen.
 */
#include "ui/page.h"

#include "platform/console.h"
#include "ui/date_picker_model.h"
#include "ui/double_click_guard.h"
#include "ui/notice_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace ui {

Page::Page()
    : engine_(std::make_unique<QQmlEngine>())
{
    // The same crisp glyphs and coloured emoji with and without OpenGL.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // Only Qt's own dialogs use it. Material's backgrounds would vanish without OpenGL.
    if (QQuickStyle::name() != "Fusion")
        QQuickStyle::setStyle("Fusion");
    // This, the render type and the style have to be set before `create_qml` loads the shell,
    // since its text, controls and imports depend on them.
    engine_->addImportPath("qrc:/qt/qml");
    shell_ = create_qml(*engine_, "Labrevo/Ui/Shell", {});
    connect(shell_.get(), SIGNAL(backRequested()), this, SIGNAL(back_requested()));
    window().installEventFilter(&double_click_guard());
}

Page::~Page()
{
    // The dialog scenes are children of this object, which `QObject` would delete only after the
    // members, the engine among them, are gone. They have to go here, while the engine still
    // lives.
    close_dialogs();
}

QQuickWindow& Page::window() const
{
    return static_cast<QQuickWindow&>(*shell_);
}

void Page::set_preferences(const records::Preferences& preferences)
{
    const records::Preferences before = std::exchange(preferences_, preferences);
    if (before.language != preferences.language) {
        // First the translator, then `retranslate`: that evaluates the `qsTrId` bindings again,
        // and they ask the translator at once.
        translation_.set_language(preferences.language);
        engine_->retranslate();
    }
    if (before != preferences)
        emit preferences_changed();
}

QString Page::t(const QString& key, const i18n::Placeholders& values) const
{
    return i18n::Translator{preferences_.language}(key, values);
}

void Page::set_base_view(View view)
{
    base_view_ = show_view(std::move(view), "base_place");
}

void Page::set_top_view(View view)
{
    // The new scene is complete before the assignment destroys the old one, so a QML file that
    // fails to load leaves the old view standing.
    top_view_ = show_view(std::move(view), "top_place");
}

std::unique_ptr<Scene> Page::show_view(View view, const char* place)
{
    return std::make_unique<Scene>(*engine_, std::move(view), shell_->property(place).value<QQuickItem*>());
}

void Page::go(const QString& route)
{
    // Queued, because the caller is usually a handler of the very view that is about to be destroyed.
    const auto change_route = [this, route] {
        close_dialogs();
        top_view_.reset();
        double_click_guard().arm();
        route_ = route;
        guarded([this] { emit route_changed(); });
    };
    QMetaObject::invokeMethod(this, change_route, Qt::QueuedConnection);
}

void Page::open_dialog(std::unique_ptr<DialogModel> model)
{
    dialogs_.removeAll(nullptr);
    // A copy, because closing a popup can run handlers that open another dialog and so change
    // `dialogs_`.
    for (const Scene* earlier : QList(dialogs_)) {
        if (earlier->root().objectName() == model->tag())
            QMetaObject::invokeMethod(&earlier->root(), "close");
    }
    stack_dialog(std::move(model));
}

void Page::stack_dialog(std::unique_ptr<DialogModel> model)
{
    guarded([&] {
        // Taken before the move: the scene then owns the model, but the object stays at the same
        // address for the connections below.
        const DialogModel* dialog = model.get();
        auto* scene = new Scene(*engine_, {dialog->source(), std::move(model)}, window().contentItem());
        scene->setParent(this);
        dialogs_.append(scene);

        QObject* popup = &scene->root();
        popup->setObjectName(dialog->tag());
        connect(dialog, SIGNAL(close_requested()), popup, SLOT(close()));
        connect(popup, SIGNAL(closed()), dialog, SIGNAL(closed()));
        // Later, not at once: the signal is still being emitted by objects that the scene owns.
        connect(dialog, &DialogModel::closed, scene, &QObject::deleteLater);
        QMetaObject::invokeMethod(popup, "open");
    });
}

void Page::close_dialogs()
{
    dialogs_.removeAll(nullptr);
    for (const Scene* dialog : std::exchange(dialogs_, {})) {
        // Taken away unanswered: whoever asked is going too.
        dialog->root().disconnect(SIGNAL(closed()));
        delete dialog;
    }
}

DoubleClickGuard& Page::double_click_guard() const
{
    return *engine_->singletonInstance<DoubleClickGuard*>(qmlTypeId("Labrevo.Ui", 1, 0, "DoubleClickGuard"));
}

void Page::show_notice(Notice notice)
{
    const auto show = notice.keeps_earlier ? &Page::stack_dialog : &Page::open_dialog;
    (this->*show)(std::make_unique<NoticeModel>(*this, std::move(notice)));
}

void Page::pick_date(const QString& tag, QDate day, std::function<void(QDate)> on_picked)
{
    open_dialog(std::make_unique<DatePickerModel>(*this, tag, day, std::move(on_picked)));
}

void Page::show_snack(const QString& text, const QString& color, std::chrono::milliseconds duration)
{
    QMetaObject::invokeMethod(shell_.get(), "show_snack", Q_ARG(QString, text), Q_ARG(QString, color),
                              Q_ARG(int, static_cast<int>(duration.count())));
}

void Page::show_db_error(const Failure& failure)
{
    platform::print_line("Database error: " + failure.text);
    show_error(t("db_error"));
}

void Page::show_save_error(const QString& console_prefix, const Failure& failure)
{
    platform::print_line(console_prefix + failure.text);
    show_error(t("save_error_msg") + ": " + failure.text);
}

void Page::show_system_error(const Failure& failure)
{
    const QString message = t("system_error") + ": " + failure.text;
    platform::print_line(message);
    show_error(message);
}

void Page::run_in_background(const QObject* context, std::function<void()> work, std::function<void()> done,
                             FailureHandler failed)
{
    background_->run(std::move(work), [this, context = QPointer(context), done = std::move(done),
                                       failed = std::move(failed)](const std::optional<Failure>& failure) {
        // With a `context` that is gone, a failure goes to the database message even if a handler
        // was given, and a success is dropped. A null `context` counts as gone, so it gets neither
        // `done` nor `failed`.
        if (failure && context && failed)
            guarded([&] { failed(*failure); });
        else if (failure)
            show_db_error(*failure);
        else if (context)
            guarded(done);
    });
}

void Page::after_drawing(const QObject* context, std::function<void()> action)
{
    const auto run = [this, context = QPointer(context), action = std::move(action),
                      release = background_->hold()] {
        // Before the test of `context`, so that a vanished one cannot leave the page busy for
        // ever.
        release();
        if (context)
            guarded(action);
    };
    QQuickWindow& shown = window();
    // A window that is not exposed swaps no frames, so the signal below might never come.
    if (!shown.isExposed()) {
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
        return;
    }

    // Shared, because the handler needs the connection that `connect` returns only after it has
    // taken the handler. Cutting it on the first frame makes the action run once.
    const auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        &shown, &QQuickWindow::frameSwapped, this,
        [once, run] {
            disconnect(*once);
            run();
        },
        Qt::QueuedConnection);
    // Asks for a frame even when nothing has changed; otherwise no swap need follow.
    shown.update();
}

void Page::when_idle(const QObject* context, std::function<void()> action)
{
    background_->when_idle([this, context = QPointer(context), action = std::move(action)] {
        if (context)
            guarded(action);
    });
}

void Page::guarded(const std::function<void()>& action)
{
    if (const auto failure = attempt(action))
        show_system_error(*failure);
}

} // namespace ui
