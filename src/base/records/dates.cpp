#include "records/dates.h"

namespace records {

Period Period::month_of(QDate day)
{
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

QString format_date_for_display(QDate date, const Preferences& preferences)
{
    if (!date.isValid())
        return {};

    const QString day = QString::number(date.day()).rightJustified(2, '0');
    const QString year = QString::number(date.year());
    if (preferences.tooth_system == ToothSystem::Universal)
        return i18n::month_name(date.month(), i18n::Language::English) + ' ' + day + ", " + year;
    return day + ' ' + i18n::month_name(date.month(), preferences.language) + ' ' + year;
}

QDate parse_stored_date(const QString& text)
{
    // Qt's ISO reader takes any punctuation between the numbers.
    const QString day = text.left(10);
    return day.count('-') == 2 ? QDate::fromString(day, Qt::ISODate) : QDate();
}

QString format_stored_date(QDate date)
{
    return date.toString(Qt::ISODate);
}

QString display_stored_date(const QString& text, const Preferences& preferences)
{
    const QDate date = parse_stored_date(text);
    return date.isValid() ? format_date_for_display(date, preferences) : text.left(10);
}

QString format_stage_date(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QDate parse_stage_date(const QString& text)
{
    const QString day = text.trimmed().left(10);
    const QStringList numbers = day.split('.');
    if (numbers.size() == 3 && numbers[2].size() == 4) {
        // A year such as -001 would not be written back in four digits.
        const QDate date(numbers[2].toInt(), numbers[1].toInt(), numbers[0].toInt());
        return date.year() >= 1 ? date : QDate();
    }
    return parse_stored_date(day);
}

} // namespace records
