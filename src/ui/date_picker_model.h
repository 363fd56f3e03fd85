#pragma once

#include "ui/dialog_model.h"
#include "ui/list_model.h"

#include <QLocale>

namespace ui {

/// A calendar in the page's language. Days travel as numbers: a date would pass through a time zone in QML.
class DatePickerModel : public DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString chosen_text READ chosen_text NOTIFY changed)
    Q_PROPERTY(QString month_text READ month_text NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(QAbstractItemModel* days READ days CONSTANT)

public:
    DatePickerModel(Page& page, const QString& tag, QDate day, std::function<void(QDate)> on_picked);

    /// A day of the month on show.
    QDate shown() const { return shown_; }

    QString chosen_text() const;
    QString month_text() const;
    QStringList weekdays() const;

    /// The month's days, after the blank ones (day 0) that fill its first week.
    QAbstractItemModel* days() { return &days_; }

    Q_INVOKABLE void shift_months(int months);
    Q_INVOKABLE void choose_day(int day);
    Q_INVOKABLE void accept();

signals:
    void changed();

private:
    struct Day {
        int day = 0;
        bool chosen = false;
        bool today = false;
    };

    void lay_out_month();

    QLocale locale_;
    QDate chosen_;
    QDate shown_;
    std::function<void(QDate)> on_picked_;
    ListModel<Day> days_{{"day", &Day::day}, {"chosen", &Day::chosen}, {"today", &Day::today}};
};

} // namespace ui
