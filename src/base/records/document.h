#pragma once

#include <QByteArray>
#include <QString>

namespace records {

/// A PDF that has just been written. Two invoices can share a number, and with it a path, so only `content`
/// is sure to stay this document.
struct Document {
    QString path;
    QByteArray content;
};

} // namespace records
