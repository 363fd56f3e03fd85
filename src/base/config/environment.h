#pragma once

#include "platform/desktop.h"
#include "platform/gdrive.h"
#include "platform/program.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

namespace config {

/// What differs from one distributor of the program to the next; set when it is built.
struct Deployment {
    QString BASE_URL; ///< The update server; empty for none.
    QString SUPPORT_EMAIL;
    QString SUPPORT_CHAT_URL;
    QString payment_address; ///< Named in the default payment text.
    QString gdrive_download_url;

    QString gmail_smtp_host; ///< Also the host of a profile that names none.
    QString outlook_smtp_host;
    QString icloud_smtp_host;
    QString yahoo_smtp_host;
};

/// Everything the program takes from the machine it runs on. The launcher hands in the real one.
struct Environment {
    QString base_dir;         ///< Holds all the files of the laboratory.
    QString user_config_dir;  ///< Private to the user, and never copied with the laboratory's files.
    QString credential_store; ///< Our name in the system's credential store; empty to do without it.
    QString ca_file;          ///< The authorities trusted in place of the system's; empty for those.
    Deployment deployment;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(const QString&)> open_file = platform::open_with_default_application;
    std::function<void(const QUrl&)> open_url = platform::open_url;
    std::function<std::optional<QString>()> find_gdrive_root = platform::find_gdrive_root;
    std::function<bool()> has_gdrive_client = platform::has_gdrive_client;
    std::function<QString()> running_executable = platform::running_executable;
    std::function<void(const QString&)> start_script = platform::start_script;
};

} // namespace config
