#include "records/json.h"

#include "records/numbers.h"

#include <QStringList>

namespace records::json {
namespace {

QString escaped(QChar character)
{
    constexpr QStringView special = u"\"\\\b\f\n\r\t";
    constexpr QStringView letters = u"\"\\bfnrt";
    if (const qsizetype index = special.indexOf(character); index >= 0)
        return QString('\\') + letters[index];
    if (character < u' ' || character > u'~')
        return "\\u" + QString::number(character.unicode(), 16).rightJustified(4, '0');
    return character;
}

} // namespace

QString text(const QString& value)
{
    QString result = "\"";
    for (const QChar character : value)
        result += escaped(character);
    return result + '"';
}

QString real(double value)
{
    return format_real(value);
}

QString array(const QStringList& values)
{
    return '[' + values.join(", ") + ']';
}

QString object(const QList<Member>& members)
{
    QStringList parts;
    for (const Member& member : members)
        parts << text(member.key) + ": " + member.value;
    return '{' + parts.join(", ") + '}';
}

} // namespace records::json
