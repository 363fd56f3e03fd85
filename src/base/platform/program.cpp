#include "platform/program.h"

#include "platform/error.h"
#include "platform/program_win32.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString running_executable()
{
    return QCoreApplication::applicationFilePath();
}

void start_script(const QString& script_path)
{
#if defined(Q_OS_WIN)
    const std::error_code error = win32::start_script(QDir::toNativeSeparators(script_path).toStdWString());
#else
    const std::error_code error = std::make_error_code(std::errc::not_supported);
#endif
    if (error)
        throw Error("Cannot start " + QDir::toNativeSeparators(script_path) + ": "
                    + QString::fromLocal8Bit(error.message()));
}

} // namespace platform
