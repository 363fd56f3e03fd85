#include "platform/gdrive.h"

#include "platform/gdrive_win32.h"

#include <QFileInfo>

namespace platform {

std::optional<QString> find_gdrive_root()
{
#if defined(Q_OS_WIN)
    if (const auto root = win32::find_gdrive_root())
        return QString::fromStdWString(*root);
#elif defined(Q_OS_MACOS)
    if (const QString root = "/Volumes/GoogleDrive"; QFileInfo::exists(root))
        return root;
#endif
    return std::nullopt;
}

bool has_gdrive_client()
{
#if defined(Q_OS_WIN)
    return win32::has_gdrive_client();
#else
    return false;
#endif
}

} // namespace platform
