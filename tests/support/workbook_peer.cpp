/*
 * Hands the configured workbook's path and a snippet to a Python script, waits for it without a
 * time limit, and returns the printed lines, leaving out empty ones.
 */
#include "support/workbook_peer.h"

#include "config/config.h"

#include <QProcess>

#include <stdexcept>

namespace support {

QStringList openpyxl(const QString& snippet)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-X", "utf8", WORKBOOK_PEER_SCRIPT, config::paths().EXCEL_FILE_PATH, snippet});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw std::runtime_error("openpyxl failed: " + python.readAllStandardError().toStdString());
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace support
