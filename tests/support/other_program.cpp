/*
 * Sends SQL to a Python process line by line and waits for one line of answer to each, so `run`
 * returns only when the statements are done.
 */
#include "support/other_program.h"

#include <stdexcept>

namespace support {

OtherProgram::OtherProgram(const QString& db_path)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3", {"-X", "utf8", OTHER_PROGRAM_SCRIPT, db_path});
    if (!process_.waitForStarted(-1))
        throw std::runtime_error("The other program did not start: " + process_.errorString().toStdString());
}

OtherProgram::~OtherProgram()
{
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
}

void OtherProgram::run(const QString& sql)
{
    // A line break would end the request early, so white space is folded into single blanks,
    // inside string literals too.
    process_.write(sql.simplified().toUtf8() + '\n');
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(-1))
            throw std::runtime_error("The other program ended");
    }
    if (const QByteArray answer = process_.readLine().trimmed(); answer != "ok")
        throw std::runtime_error("The other program: " + answer.toStdString());
}

} // namespace support
