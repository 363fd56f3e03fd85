#pragma once

#include "records/tooth_types.h"
#include "ui/list_model.h"
#include "ui/view_model.h"

#include <QUrl>

namespace app {

/// The tooth chart and its type picker: which teeth the next item concerns.
class ChartModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(QAbstractItemModel* types READ types CONSTANT)
    Q_PROPERTY(QAbstractItemModel* upper_jaw READ upper_jaw CONSTANT)
    Q_PROPERTY(QAbstractItemModel* lower_jaw READ lower_jaw CONSTANT)

public:
    explicit ChartModel(ui::Page& page);

    QAbstractItemModel* types() { return &types_; }
    QAbstractItemModel* upper_jaw() { return &upper_jaw_; }
    QAbstractItemModel* lower_jaw() { return &lower_jaw_; }

    records::TeethDict selected() const;

    /// Teeth that are not on the chart are left out.
    void select(const records::TeethDict& teeth);

    /// Draws the chart for the preferences in force.
    void refresh();

    Q_INVOKABLE void set_active_type(const QString& code);
    Q_INVOKABLE void toggle_tooth(int tooth);

private:
    struct Tooth {
        int number = 0;
        int cell_width = 0;
        double picture_scale = 1;
        QUrl picture;
    };

    ui::ListModel<Tooth> make_jaw();
    QList<Tooth> build_teeth(const QList<int>& numbers) const;
    void update_visuals();

    QString active_tooth_type_ = records::kToothTypes.front().code;
    records::TeethDict marks_;
    ui::ListModel<records::ToothType> types_;
    ui::ListModel<Tooth> upper_jaw_;
    ui::ListModel<Tooth> lower_jaw_;
};

} // namespace app
