#pragma once

#include "ui/list_model.h"
#include "ui/view_model.h"

namespace app {

/// The days on which the work is received, tried in and delivered.
class StagesModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(QAbstractItemModel* stages READ stages CONSTANT)

public:
    explicit StagesModel(ui::Page& page);

    QAbstractItemModel* stages() { return &stages_; }

    const records::StageDates& dates() const { return dates_; }
    void set_dates(const records::StageDates& dates);

    /// Words the tooltips in the language in force.
    void refresh() { stages_.refresh(); }

    Q_INVOKABLE void pick_date(int index);

private:
    struct Stage {
        QString name;
        QString icon;
        QString hint_key;
        QString records::StageDates::*date;
    };

    QString tip_of(const Stage& stage) const;

    records::StageDates dates_;
    ui::ListModel<Stage> stages_{
        {"name", &Stage::name},
        {"stage_icon", &Stage::icon},
        {"has_date", [this](const Stage& stage) { return !(dates_.*stage.date).isEmpty(); }},
        {"stage_tip", std::bind_front(&StagesModel::tip_of, this)},
    };
};

} // namespace app
