/*
 * Runs the openssl command to write a self-signed certificate and its key, and throws with the
 * command's error output if that fails.
 */
#include "support/certificate.h"

#include "platform/error.h"

#include <QProcess>

namespace support {

Certificate make_certificate(const QString& folder, const QString& ip_address)
{
    const Certificate certificate{.file = folder + "/certificate.pem", .key_file = folder + "/key.pem"};
    // Only this fixed text is split at blanks; paths are added as whole arguments, so a folder may
    // contain blanks.
    QStringList arguments = QProcess::splitCommand(
        u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -subj /CN=test");
    arguments << "-addext"
              << "subjectAltName=IP:" + ip_address;
    arguments << "-out" << certificate.file << "-keyout" << certificate.key_file;

    QProcess openssl;
    openssl.start("openssl", arguments);
    // The wait also fails if openssl could not be started.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw platform::Error("openssl made no certificate: " + openssl.readAllStandardError());
    return certificate;
}

} // namespace support
