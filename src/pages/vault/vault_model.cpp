#include "vault/vault_model.h"

namespace vault {

VaultModel::VaultModel(ui::Page& page)
    : ViewModel(page)
{
    connect(&location_, &LocationModel::storage_read, this, &VaultModel::refresh_dropdowns);
}

void VaultModel::refresh_dropdowns(const Storage& storage)
{
    history_.offer(storage.history_files);
    clinics_.offer(storage.clinics_files);
}

} // namespace vault
