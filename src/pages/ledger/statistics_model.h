/*
 * Holds the state of the statistics dialog: a period, an all-time switch and the rows that QML
 * lists. The period and the rows are constant properties, because the objects stay the same while
 * their content changes; only the switch needs a signal of its own.
 */
#pragma once

#include "daybook/statistics.h"
#include "ui/dialog_model.h"
#include "ui/list_model.h"
#include "ui/period_model.h"

namespace ledger {

/// The dialog that sums the work per type, over a period of its own.
class StatisticsModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(ui::PeriodModel* period READ period CONSTANT)
    Q_PROPERTY(bool all_time READ all_time NOTIFY all_time_changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    StatisticsModel(ui::Page& page, const records::Period& period, bool all_time);

    ui::PeriodModel* period() { return &period_; }
    bool all_time() const { return all_time_; }
    QAbstractItemModel* rows() { return &rows_; }

    Q_INVOKABLE void toggle_all_time();

signals:
    void all_time_changed();

private:
    using Statistic = daybook::WorkStatistic;

    void load_stats();
    QString amount_text(const Statistic& statistic) const;

    ui::PeriodModel period_{page_, "history_overlay"};
    // While this is true, `period_` keeps its choice but does not bound the load, so switching
    // back brings the chosen period into force again.
    bool all_time_;
    // The context of the latest load. It goes with the dialog too, so a late result does not reach
    // a destroyed model.
    std::unique_ptr<QObject> newest_load_;
    ui::ListModel<Statistic> rows_{
        {"work_type", &Statistic::work_type},
        {"quantity", [](const Statistic& statistic) { return QString::number(statistic.quantity); }},
        {"amount", [this](const Statistic& statistic) { return amount_text(statistic); }},
    };
};

} // namespace ledger
