#pragma once

#include "records/invoice.h"
#include "records/profile.h"
#include "ui/background.h"
#include "ui/notice.h"
#include "ui/routes.h"
#include "ui/scene.h"
#include "ui/translation.h"

#include <QDate>
#include <QPointer>

class QQuickWindow;

namespace ui {

class DialogModel;
class DoubleClickGuard;

/// The program's one window: its views, route, dialogs and snack bar, and the work done behind them.
class Page : public QObject {
    Q_OBJECT

public:
    using FailureHandler = std::function<void(const Failure&)>;

    /// Opens the window, still empty.
    Page();
    ~Page() override;

    QQuickWindow& window() const;

    /// The currency, language and numbering in force. Setting them translates what is on screen.
    const records::Preferences& preferences() const { return preferences_; }
    void set_preferences(const records::Preferences& preferences);
    QString t(const QString& key, const i18n::Placeholders& values = {}) const;

    /// The view that stays for as long as the window does.
    void set_base_view(View view);

    /// Covers the base view until the next change of route.
    void set_top_view(View view);

    /// Changes the route once the running handler has returned: closes the dialogs, drops the top view and
    /// emits `route_changed`.
    void go(const QString& route);
    const QString& route() const { return route_; }

    /// Left here by the history page, for the invoice page to take when its route comes.
    std::optional<records::EditHandOver> edit_invoice_data;

    /// The window's one `Model`, made when it is first needed: for work that outlasts the view that began it.
    template <typename Model>
    Model& kept()
    {
        auto* model = findChild<Model*>(QString(), Qt::FindDirectChildrenOnly);
        if (!model) {
            model = new Model(*this);
            model->setParent(this);
        }
        return *model;
    }

    /// Shows a dialog, in place of an open one with the same tag. It is destroyed when it closes.
    void open_dialog(std::unique_ptr<DialogModel> model);
    void show_notice(Notice notice);

    /// Opens a calendar on `day`, or on today when that is null.
    void pick_date(const QString& tag, QDate day, std::function<void(QDate)> on_picked);

    /// The newest message replaces the last. `color` is a name in Colors.qml. Without a `duration` it stays
    /// long enough to be read.
    void show_snack(const QString& text, const QString& color = {}, std::chrono::milliseconds duration = {});
    void show_error(const QString& text) { show_snack(text, "red"); }
    void show_success(const QString& text) { show_snack(text, "green"); }

    /// Prints the cause, and tells the user of a database error.
    void show_db_error(const Failure& failure);

    /// Prints and shows a save that failed, with its cause, which names a file that could not be written.
    void show_save_error(const QString& console_prefix, const Failure& failure);

    /// Prints and shows a failure that nothing was prepared for.
    void show_system_error(const Failure& failure);

    /// Runs `action`, and shows what it throws as a system error: no exception may reach the event loop.
    void guarded(const std::function<void()>& action);

    /// Runs `work` on another thread, so it must capture by value; then, back on this one, `done` with its
    /// result or `failed` with what it threw. When `context` is gone by then, the work has still completed
    /// but neither is called. A failure that reaches no `failed` is shown as a database error.
    template <typename Work, typename Done>
    void in_background(const QObject* context, Work work, Done done, FailureHandler failed = {})
    {
        using Result = std::invoke_result_t<Work>;
        if constexpr (std::is_void_v<Result>) {
            run_in_background(context, std::move(work), std::move(done), std::move(failed));
        } else {
            const auto result = std::make_shared<std::optional<Result>>();
            run_in_background(
                context, [work = std::move(work), result] { result->emplace(work()); },
                [done = std::move(done), result] { done(std::move(**result)); }, std::move(failed));
        }
    }

    /// Calls `action` once the window has drawn what has changed until now, or soon when it draws nothing;
    /// not when `context` is gone. It is background work until then.
    void after_drawing(const QObject* context, std::function<void()> action);

    /// No background work is outstanding.
    bool is_idle() const { return background_->is_idle(); }

    /// Calls `action` once all background work, and all that it leads to, has ended; not when `context` is
    /// gone.
    void when_idle(const QObject* context, std::function<void()> action);

signals:
    void preferences_changed();
    void route_changed();

    /// The system's own "back" key was pressed on a top view.
    void back_requested();

private:
    void run_in_background(const QObject* context, std::function<void()> work, std::function<void()> done,
                           FailureHandler failed);

    std::unique_ptr<Scene> show_view(View view, const char* place);
    void stack_dialog(std::unique_ptr<DialogModel> model);
    void close_dialogs();
    DoubleClickGuard& double_click_guard() const;

    records::Preferences preferences_;
    QString route_ = routes::kInvoice;
    Translation translation_{preferences_.language};

    // Destroyed from the last to the first: nothing outlives what it depends on.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> shell_;
    std::unique_ptr<Scene> base_view_;
    std::unique_ptr<Scene> top_view_;
    std::unique_ptr<Background> background_ = std::make_unique<Background>();
    QList<QPointer<Scene>> dialogs_;
};

} // namespace ui
