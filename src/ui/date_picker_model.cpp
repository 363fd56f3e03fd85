/*
 * Lays out one month as rows of days and hands the chosen day to a callback on accepting. The
 * month on show moves separately from the chosen day, and a change to either rebuilds the rows.
 */
#include "ui/date_picker_model.h"

#include "config/config.h"
#include "records/dates.h"

namespace ui {

DatePickerModel::DatePickerModel(Page& page, const QString& tag, QDate day,
                                 std::function<void(QDate)> on_picked)
    : DialogModel(page, tag, "Labrevo/Ui/DatePickerDialog")
    , locale_(i18n::language_code(page.preferences().language))
    , chosen_(day.isValid() ? day : config::now().date())
    , shown_(chosen_)
    , on_picked_(std::move(on_picked))
{
    lay_out_month();
}

QString DatePickerModel::chosen_text() const
{
    return records::format_date_for_display(chosen_, page_.preferences());
}

QString DatePickerModel::month_text() const
{
    const QString name = locale_.standaloneMonthName(shown_.month());
    return name.left(1).toUpper() + name.mid(1) + ' ' + QString::number(shown_.year());
}

QStringList DatePickerModel::weekdays() const
{
    QStringList names;
    // Qt numbers days from Monday, 1, to Sunday, 7. With Sunday first, column 0 gives 6 % 7 + 1 =
    // 7 and column 1 gives 7 % 7 + 1 = 1.
    for (int column = 0; column < 7; ++column)
        names << locale_.standaloneDayName((locale_.firstDayOfWeek() - 1 + column) % 7 + 1,
                                           QLocale::ShortFormat);
    return names;
}

void DatePickerModel::shift_months(int months)
{
    // `addMonths` shortens the day where needed: 31 January becomes the last of February.
    shown_ = shown_.addMonths(months);
    lay_out_month();
}

void DatePickerModel::choose_day(int day)
{
    chosen_ = QDate(shown_.year(), shown_.month(), day);
    lay_out_month();
}

void DatePickerModel::accept()
{
    close();
    on_picked_(chosen_);
}

void DatePickerModel::lay_out_month()
{
    const auto [first, last] = records::Period::month_of(shown_);
    const QDate today = config::now().date();

    // Blanks before the first: a Thursday in a week from Monday gives (4 - 1 + 7) % 7 = 3. Adding
    // 7 keeps the remainder from being negative.
    QList<Day> days((first.dayOfWeek() - locale_.firstDayOfWeek() + 7) % 7);
    for (QDate date = first; date <= last; date = date.addDays(1))
        days.append({date.day(), date == chosen_, date == today});
    days_.set_rows(days);
    emit changed();
}

} // namespace ui
