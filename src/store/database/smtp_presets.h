#pragma once

#include <QString>

#include <optional>

namespace database {

struct SmtpPreset {
    QString smtp_server;
    int smtp_port = 465;
    bool smtp_use_ssl = true;

    bool operator==(const SmtpPreset&) const = default;
};

/// The settings of a well-known mail provider, by the domain of an address.
std::optional<SmtpPreset> get_smtp_presets(const QString& email);

} // namespace database
