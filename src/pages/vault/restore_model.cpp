#include "vault/restore_model.h"

#include "vault/restore_dialog_model.h"

namespace vault {

RestoreModel::RestoreModel(ui::Page& page, strongbox::Database target_db)
    : ViewModel(page)
    , target_db_(target_db)
{
}

void RestoreModel::offer(const QList<strongbox::BackupEntry>& files)
{
    QList<ui::Option> options;
    for (const strongbox::BackupEntry& file : files)
        options.append({.key = file.path, .text = file.name});
    backups_.set_options(options);
    backups_.set_value(std::nullopt);
}

void RestoreModel::process_restore()
{
    if (const std::optional<QString>& backup_path = backups_.value())
        page_.open_dialog(std::make_unique<RestoreDialogModel>(page_, *backup_path, target_db_));
}

} // namespace vault
