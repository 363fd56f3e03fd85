#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// Reads JSON, and writes the JSON that is stored: one line, members in the given order, ASCII only, reals
/// with a point. `QJsonDocument` reads this form but cannot write it. Every writer returns JSON text.
namespace records::json {

/// The longest JSON that `parse` reads.
inline constexpr qsizetype kLongestParsed = 64 * 1024;

/// The most levels of arrays and objects that `parse` reads.
inline constexpr int kDeepestParsed = 64;

/// Standard JSON in UTF-8, or none for anything else and for JSON longer than `kLongestParsed` or nested
/// deeper than `kDeepestParsed` levels. Within these bounds, finding the members of an object one by one
/// takes little time, and a value can be written back without exhausting the stack. A byte-order mark before
/// it is passed over.
std::optional<nlohmann::ordered_json> parse(QByteArrayView utf8);

/// Text that the parser gave, with a U+FEFF at its start, which `QString::fromUtf8` would drop.
QString from_utf8(const std::string& utf8);

/// A value as text: text as it is, a number in its shortest form, "true" or "false"; empty for null, an
/// array or an object.
QString plain_text(const nlohmann::ordered_json& value);

struct Member {
    QString key;
    QString value; ///< JSON text.
};

QString text(const QString& value);
QString real(double value);
QString array(const QStringList& values);
QString object(const QList<Member>& members);

} // namespace records::json
