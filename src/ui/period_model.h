#pragma once

#include "records/dates.h"
#include "ui/view_model.h"

namespace ui {

/// The period of a `PeriodPicker`; the current month at first.
class PeriodModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view-model")
    Q_PROPERTY(QString start_text READ start_text NOTIFY changed)
    Q_PROPERTY(QString end_text READ end_text NOTIFY changed)

public:
    /// `picker_tag` names the calendars that it opens.
    PeriodModel(Page& page, QString picker_tag);

    const records::Period& period() const { return period_; }
    void set_period(const records::Period& period);

    QString start_text() const;
    QString end_text() const;

    /// Moves to the whole month before or after the one in which the period starts.
    Q_INVOKABLE void shift_month(int delta);
    Q_INVOKABLE void pick_start();
    Q_INVOKABLE void pick_end();

signals:
    void changed();

    /// The user changed the period. `set_period` does not emit this.
    void picked();

private:
    void pick_bound(QDate records::Period::*bound);

    QString picker_tag_;
    records::Period period_;
};

} // namespace ui
