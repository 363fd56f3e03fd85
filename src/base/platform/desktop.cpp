#include "platform/desktop.h"

#include "platform/error.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>

namespace platform {

void open_with_default_application(const QString& absolute_path)
{
#if defined(Q_OS_WIN)
    const bool started = QDesktopServices::openUrl(QUrl::fromLocalFile(absolute_path));
#elif defined(Q_OS_MACOS)
    const bool started = QProcess::startDetached("open", {absolute_path});
#else
    const bool started = QProcess::startDetached("xdg-open", {absolute_path});
#endif
    if (!started)
        throw Error("No application could be started to open " + QDir::toNativeSeparators(absolute_path));
}

void open_url(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace platform
