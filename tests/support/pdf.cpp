/*
 * Runs a command-line program to its end and collects its output, from which a PDF's text is
 * taken.
 */
#include "support/pdf.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace support {

QByteArray output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The expectation does not stop the test: the caller still gets whatever was printed.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

std::string pdf_text(const QString& path)
{
    return output_of("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).simplified().toStdString();
}

} // namespace support
