#include "herald/release.h"

#include "herald/version.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace herald {

bool Release::is_update() const
{
    return !version.isEmpty() && version != APP_VERSION;
}

QStringList Release::changes(const QString& language_code) const
{
    QJsonValue list = changelog;
    if (changelog.isObject())
        list = changelog[changelog.toObject().contains(language_code) ? language_code : "en"];
    // A single text becomes a list of one.
    QStringList texts = list.toVariant().toStringList();
    texts.removeAll(QString());
    return texts;
}

Release parse_release(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    return {
        .version = object["version"].toString().trimmed(),
        .changelog = object["changelog"],
        .sha256 = object["sha256"].toString(),
    };
}

} // namespace herald
