#pragma once

#include "strongbox/backups.h"
#include "ui/choice_model.h"
#include "ui/view_model.h"

namespace vault {

/// The backups of one database, one of which may be chosen and put back.
class RestoreModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(ui::ChoiceModel* backups READ backups CONSTANT)

public:
    RestoreModel(ui::Page& page, strongbox::Database target_db);

    ui::ChoiceModel* backups() { return &backups_; }

    /// Nothing is chosen afterwards.
    void offer(const QList<strongbox::BackupEntry>& files);

    /// Asks whether to restore the chosen backup, if there is one.
    Q_INVOKABLE void process_restore();

private:
    strongbox::Database target_db_;
    ui::ChoiceModel backups_;
};

} // namespace vault
