/*
 * Places the window on its screen, then hands it either to the start-up or to a notice whose only
 * outcome is closing it. Both rely on the event loop that the caller runs afterwards.
 */
#include "app/app.h"

#include "app/start_up.h"
#include "herald/version.h"
#include "platform/console.h"

#include <QQuickWindow>
#include <QScreen>

namespace app {
namespace {

void prepare_window(QWindow& window)
{
    window.setTitle(QString("Labrevo v") + herald::APP_VERSION);

    // On a screen that is too small, the title bar must stay within reach.
    const QRect screen = window.screen()->availableGeometry();
    // With 1920 by 1040 available and a frame of 1200 by 800, the window moves 360 right and 120
    // down. Without the clamp, a larger frame would give a negative offset.
    const QSize room = (screen.size() - window.frameGeometry().size()).expandedTo({0, 0});
    window.setFramePosition(screen.topLeft() + QPoint(room.width(), room.height()) / 2);
}

} // namespace

void main(ui::Page& page, std::chrono::milliseconds pause)
{
    prepare_window(page.window());
    StartUp::run(page, pause);
}

void refuse_to_start(ui::Page& page, const QString& reason)
{
    platform::print_line(reason);
    prepare_window(page.window());

    // Serves accepting and dismissing alike, so neither leaves an empty window open.
    const auto close_window = [&page] { page.window().close(); };
    page.show_notice({
        .tag = "start_up_dlg",
        .icon = "error",
        .icon_color = "red",
        .title = page.t("system_error"),
        .paragraphs = {{reason}},
        .accept_text = page.t("ok"),
        .on_accept = close_window,
        .on_dismiss = close_window,
    });
}

} // namespace app
