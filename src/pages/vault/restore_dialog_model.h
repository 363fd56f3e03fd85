#pragma once

#include "strongbox/backups.h"
#include "ui/dialog_model.h"

namespace vault {

/// Confirms a restore and stays open while it runs, so that nothing else can reach the database. After a
/// restore the program can only be closed.
class RestoreDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a restore request")
    Q_PROPERTY(bool busy MEMBER busy_ NOTIFY changed)

public:
    RestoreDialogModel(ui::Page& page, QString backup_path, strongbox::Database target_db);

    Q_INVOKABLE void confirm();

signals:
    void changed();

private:
    void restore();
    void finish(const records::Outcome& outcome);

    QString backup_path_;
    strongbox::Database target_db_;
    bool busy_ = false;
};

} // namespace vault
