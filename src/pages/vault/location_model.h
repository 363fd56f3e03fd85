#pragma once

#include "ui/view_model.h"
#include "vault/storage.h"

namespace vault {

/// The choice of the backup folder. Once a choice is over, however it ended, it shows what is stored.
class LocationModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(bool is_cloud READ is_cloud NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString path_text READ path_text NOTIFY changed)

public:
    explicit LocationModel(ui::Page& page);

    bool is_cloud() const { return state_.cloud; }
    bool busy() const { return state_.busy; }
    QString path_text() const;

    Q_INVOKABLE void choose_local();
    Q_INVOKABLE void choose_cloud();

    /// The answers of the folder picker.
    Q_INVOKABLE void accept_folder(const QUrl& folder);
    Q_INVOKABLE void cancel_choice();

signals:
    void changed();
    void folder_wanted(const QUrl& start);
    void storage_read(const vault::Storage& storage);

private:
    struct State {
        bool cloud = false; ///< Runs ahead of what is stored while a choice is open.
        bool busy = false;
    };

    /// Reports how `work` went also when the user has left the page by then.
    void update_storage(std::function<Storage()> work, const QString& success_text = {});
    void show_storage(const Storage& storage);
    void show_gdrive_install_dialog();
    void set_state(State state);

    Storage stored_;
    State state_;
};

} // namespace vault
