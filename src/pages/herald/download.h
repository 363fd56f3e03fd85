#pragma once

#include "herald/transfer.h"
#include "platform/files.h"

#include <QCryptographicHash>

namespace herald {

/// Fetches the new executable into a file, which comes to exist only when it is whole and has the expected
/// digest. Destroying it aborts it and leaves nothing behind.
class Download : public QObject {
    Q_OBJECT

public:
    Download(const QString& path, QString sha256);

    void start();

signals:
    void progressed(double fraction);

    /// It ends with one of these three.
    void verified();
    void mismatched();
    void failed(const QString& message);

private:
    void store(const QByteArray& piece);
    void verify();

    QString path_;
    std::optional<platform::FileWriter> file_;
    QString expected_sha256_;
    QCryptographicHash digest_{QCryptographicHash::Sha256};
    Transfer transfer_{std::chrono::seconds(60)};
};

} // namespace herald
