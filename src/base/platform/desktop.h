#pragma once

#include <QString>
#include <QUrl>

namespace platform {

/// Hands a file or folder to its default application without waiting for it. Throws `Error` when that
/// application cannot be started.
void open_with_default_application(const QString& absolute_path);

/// Opens a web or mail address in the user's default program.
void open_url(const QUrl& url);

} // namespace platform
