#pragma once

#include "records/profile.h"

#include <QDate>

namespace records {

/// A span of whole days, both included. A null date leaves that end open, so `Period{}` is all time.
struct Period {
    QDate start;
    QDate end;

    static Period month_of(QDate day);

    bool operator==(const Period&) const = default;
};

/// "Mar 05, 2026" under the Universal numbering, otherwise "05 Mar 2026" in the chosen language.
/// A null date gives empty text.
QString format_date_for_display(QDate date, const Preferences& preferences);

/// The day of a stored date text, which begins "2026-03-05"; null when it does not.
QDate parse_stored_date(const QString& text);

/// "2026-03-05", the stored form of a day.
QString format_stored_date(QDate date);

/// A stored date text in its display form, or its first ten characters when it is no date.
QString display_stored_date(const QString& text, const Preferences& preferences);

/// "05.03.2026", the stored form of a production stage's day.
QString format_stage_date(QDate date);

/// Reads a stage's day in its own form or in the stored one; null when it is neither, or before the year 1.
QDate parse_stage_date(const QString& text);

} // namespace records
