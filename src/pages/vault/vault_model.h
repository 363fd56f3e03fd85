#pragma once

#include "vault/location_model.h"
#include "vault/restore_model.h"

namespace vault {

/// The backup page. Its two lists follow the location.
class VaultModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by get_vault")
    Q_PROPERTY(vault::LocationModel* location READ location CONSTANT)
    Q_PROPERTY(vault::RestoreModel* history READ history CONSTANT)
    Q_PROPERTY(vault::RestoreModel* clinics READ clinics CONSTANT)

public:
    explicit VaultModel(ui::Page& page);

    LocationModel* location() { return &location_; }
    RestoreModel* history() { return &history_; }
    RestoreModel* clinics() { return &clinics_; }

    Q_INVOKABLE void go_back() { page_.go(ui::routes::kInvoice); }

private:
    void refresh_dropdowns(const Storage& storage);

    LocationModel location_{page_};
    RestoreModel history_{page_, strongbox::Database::History};
    RestoreModel clinics_{page_, strongbox::Database::Directory};
};

} // namespace vault
