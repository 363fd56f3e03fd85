#include "vault/vault.h"

#include "vault/vault_model.h"

namespace vault {

ui::View get_vault(ui::Page& page)
{
    return {"Labrevo/Vault/VaultPage", std::make_unique<VaultModel>(page)};
}

} // namespace vault
