#include "herald/hand_over.h"

#include "config/config.h"
#include "herald/hand_over_script.h"
#include "platform/files.h"

#include <QDir>

namespace herald {

QString temp_exe_path()
{
    return config::environment().running_executable() + ".new";
}

void hand_over()
{
    const QString current_exe = config::environment().running_executable();
    const QDir folder = QFileInfo(current_exe).dir();
    const std::string script = hand_over_script({
        .current_exe = current_exe.toStdString(),
        .temp_exe = temp_exe_path().toStdString(),
        .log_path = folder.filePath("update_log.txt").toStdString(),
    });

    const QString bat_path = folder.filePath("update.bat");
    platform::write_file(bat_path, QByteArray::fromStdString(script));
    config::environment().start_script(bat_path);
}

} // namespace herald
