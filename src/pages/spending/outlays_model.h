#pragma once

#include "records/outlay.h"
#include "ui/list_model.h"
#include "ui/period_model.h"

namespace spending {

/// The table of the outlays of a period, or of all time.
class OutlaysModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page's model")
    Q_PROPERTY(ui::PeriodModel* period READ period CONSTANT)
    Q_PROPERTY(bool all_time READ all_time NOTIFY all_time_changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    explicit OutlaysModel(ui::Page& page);

    ui::PeriodModel* period() { return &period_; }
    bool all_time() const { return all_time_; }
    QAbstractItemModel* rows() { return &rows_; }

    void load_table();

    Q_INVOKABLE void toggle_all_time();

    /// Asks before it deletes.
    Q_INVOKABLE void delete_outlay_ui(int row);

signals:
    void all_time_changed();
    void outlay_deleted();

private:
    void load_from_top();
    void delete_outlay(records::OutlayId id);
    QString date_text(const records::Outlay& outlay) const;
    QString amount_text(const records::Outlay& outlay) const;

    ui::PeriodModel period_;
    bool all_time_ = false;
    ui::ListModel<records::Outlay> rows_;

    /// The context of the load under way. Replacing it drops that load's result.
    std::unique_ptr<QObject> loading_;
};

} // namespace spending
