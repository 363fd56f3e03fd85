/*
 * Finds mail settings by an address's domain: hosts come from the configuration, ports and
 * encryption are fixed here, and an unknown domain gives nothing.
 */
#include "database/smtp_presets.h"

#include "config/config.h"

namespace database {

std::optional<SmtpPreset> get_smtp_presets(const QString& email)
{
    if (!email.contains('@'))
        return std::nullopt;

    const config::Deployment& hosts = config::deployment();
    // Takes what follows the last "@", so "Gmail.COM " still matches "gmail.com".
    const QString domain = email.section('@', -1).trimmed().toLower();
    if (domain == "gmail.com")
        return SmtpPreset{hosts.gmail_smtp_host, 465, true};
    if (domain == "outlook.com" || domain == "hotmail.com")
        return SmtpPreset{hosts.outlook_smtp_host, 587, false};
    if (domain == "icloud.com")
        return SmtpPreset{hosts.icloud_smtp_host, 587, false};
    if (domain == "yahoo.com")
        return SmtpPreset{hosts.yahoo_smtp_host, 465, true};
    return std::nullopt;
}

} // namespace database
