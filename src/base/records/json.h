#pragma once

#include <QList>
#include <QString>

/// Writes the JSON that is stored: one line, members in the given order, ASCII only, reals with a point.
/// `QJsonDocument` reads this form but cannot write it. Every function returns JSON text.
namespace records::json {

struct Member {
    QString key;
    QString value; ///< JSON text.
};

QString text(const QString& value);
QString real(double value);
QString array(const QStringList& values);
QString object(const QList<Member>& members);

} // namespace records::json
