#pragma once

#include "database/processes.h"
#include "ui/choice_model.h"
#include "ui/dialog_model.h"

namespace app {

/// Each technician's process names.
using Processes = QList<database::TechnicianProcesses>;

/// One line of the distribution dialog.
class ExecutorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the distribution dialog")
    Q_PROPERTY(ui::ChoiceModel* technician READ technician CONSTANT)
    Q_PROPERTY(ui::ChoiceModel* process READ process CONSTANT)
    Q_PROPERTY(QString quantity MEMBER quantity_ NOTIFY changed)

public:
    ExecutorModel(const QStringList& technicians, const Processes& processes,
                  const records::DistributionRow& preset, QObject* parent);

    ui::ChoiceModel* technician() { return &technician_; }
    ui::ChoiceModel* process() { return &process_; }

    /// Without its price; nothing while the line is incomplete.
    std::optional<records::DistributionRow> row() const;

signals:
    void changed();

private:
    ui::ChoiceModel technician_;
    ui::ChoiceModel process_;
    QString quantity_;
};

/// Shares the work out among technicians.
class DistributionDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the technician area")
    Q_PROPERTY(QAbstractItemModel* executors READ executors CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy_ NOTIFY busy_changed)

public:
    DistributionDialogModel(ui::Page& page, QStringList technicians, const records::Distribution& rows);

    QAbstractItemModel* executors() { return &executors_; }

    Q_INVOKABLE void add_dialog_row() { append({.qty = "1"}); }
    Q_INVOKABLE void remove_row(int index);

    /// Stays open when the prices cannot be read: without them the technicians would be paid nothing.
    Q_INVOKABLE void save_distribution();

signals:
    void busy_changed();
    void saved(const records::Distribution& rows);

private:
    void append(const records::DistributionRow& preset);
    void set_busy(bool busy);

    QStringList technicians_;
    Processes processes_;
    ui::ListModel<ExecutorModel*> executors_{{"executor", std::identity()}};
    bool busy_ = false;
};

} // namespace app
