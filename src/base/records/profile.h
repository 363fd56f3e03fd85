#pragma once

#include "i18n/i18n.h"
#include "records/teeth.h"

#include <QStringList>

namespace records {

/// The three choices of the settings dialog, which shape every screen and document.
struct Preferences {
    QString currency = "$";
    i18n::Language language = i18n::Language::English;
    ToothSystem tooth_system = ToothSystem::Universal;

    bool operator==(const Preferences&) const = default;
};

/// The mail password as the database holds it. Only the store can open it, and does so when it is needed.
struct StoredPassword {
    QString stored;
};

/// The laboratory's own data.
struct LabProfile {
    QString name;
    QString address;
    QString phone;
    QString email;
    StoredPassword password;
    QString payment;
    Preferences preferences;
    QString language_code = "en"; ///< As stored, though `preferences` tells only two languages apart.
    QString smtp_server;
    int smtp_port = 465;
    bool smtp_use_ssl = true; ///< Encrypted from the start, rather than upgraded with STARTTLS.
    QString technicians;      ///< Names separated by commas.

    /// In the profile's order, trimmed, without empty ones.
    QStringList technician_names() const;
};

} // namespace records
