#include "i18n/i18n.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace i18n {
namespace {

QJsonObject read_table(Language language)
{
    QFile file(":/labrevo/texts/" + language_code(language) + ".json");
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QJsonObject& table_of(Language language)
{
    static const std::array TRANSLATIONS{read_table(Language::Ukrainian), read_table(Language::English)};
    return TRANSLATIONS.at(static_cast<std::size_t>(language));
}

} // namespace

QString language_code(Language language)
{
    return language == Language::English ? "en" : "uk";
}

Language language_from_code(const QString& code)
{
    return code == "en" ? Language::English : Language::Ukrainian;
}

QString get_t(const QString& key, Language lang)
{
    return table_of(lang).value(key).toString(key);
}

QString month_name(int month, Language lang)
{
    return table_of(lang).value("months").toArray().at(month - 1).toString();
}

QString fill(const QString& text, const Placeholders& values)
{
    if (values.isEmpty())
        return text;

    static const QRegularExpression placeholder(R"(\{(\w+)\})");
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += text.sliced(copied, match.capturedStart() - copied);
        filled += values.value(match.captured(1), match.captured());
        copied = match.capturedEnd();
    }
    return filled + text.sliced(copied);
}

} // namespace i18n
