#pragma once

#include <QString>

namespace support {

/// The PEM files of a self-signed certificate. A client trusts it by taking `file` as its CA file.
struct Certificate {
    QString file;
    QString key_file;
};

/// Makes "certificate.pem" and "key.pem" in `folder`, valid for one IP address.
Certificate make_certificate(const QString& folder, const QString& ip_address = "127.0.0.1");

} // namespace support
