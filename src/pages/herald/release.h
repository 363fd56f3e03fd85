#pragma once

#include <QJsonValue>
#include <QStringList>

namespace herald {

/// What the update server publishes; docs/UPDATES.md describes it.
struct Release {
    QString version; ///< Empty when there is no release.
    QJsonValue changelog;
    QString sha256;

    /// Versions are not ordered: a lower one is offered too, which is how a release is taken back.
    bool is_update() const;

    /// The changes under that language code, or in English when the release does not name it.
    QStringList changes(const QString& language_code) const;
};

/// Whatever is not the expected JSON object gives no release.
Release parse_release(const QByteArray& json);

} // namespace herald
