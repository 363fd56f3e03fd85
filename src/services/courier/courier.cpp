#include "courier/courier.h"

#include "config/config.h"
#include "courier/message.h"
#include "courier/smtp.h"
#include "database/password.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace courier {
namespace {

/// What one kind of mail says, to the doctor and to the user.
struct Wording {
    QString subject;
    QString body;
    QString sent;
    QString file_not_found;
};

/// Why a letter must not be sent at all, if it must not.
std::optional<QString> objection(const records::LabProfile& profile, const Letter& letter,
                                 const Wording& wording)
{
    const i18n::Translator t{letter.lang};
    if (!letter.receiver_email.contains('@') || has_control_character(letter.receiver_email))
        return t("error_invalid_email");
    if (!QFileInfo::exists(letter.pdf.path))
        return wording.file_not_found;
    if (has_control_character(profile.email))
        return t("error_unexpected", {{"error", "The sender's address holds a control character"}});
    return std::nullopt;
}

records::Outcome deliver(const records::LabProfile& profile, const Letter& letter, const Wording& wording)
{
    if (const auto reason = objection(profile, letter, wording))
        return {false, *reason};

    const Message message{
        .from = profile.email,
        .to = letter.receiver_email,
        .date = config::now(),
        .subject = wording.subject,
        .body = wording.body,
        .attachment_name = QFileInfo(letter.pdf.path).fileName(),
        .attachment = letter.pdf.content,
    };
    const Account account{
        .server = profile.smtp_server,
        .port = profile.smtp_port,
        .implicit_tls = profile.smtp_use_ssl,
        .ca_file = config::environment().ca_file,
        .user = profile.email,
        .password = database::open_password(profile.password),
    };
    submit(account, message);
    return {true, wording.sent};
}

} // namespace

records::Outcome send_invoice_email(const records::LabProfile& profile, const Letter& letter,
                                    const QString& invoice_num)
{
    const i18n::Translator t{letter.lang};
    const i18n::Placeholders values{{"doctor_name", letter.doctor_name}, {"invoice_num", invoice_num}};
    const Wording wording{
        .subject = t("email_invoice_subject", values),
        .body = t("email_invoice_body", values),
        .sent = t("email_sent_success"),
        .file_not_found = t("error_invoice_not_found"),
    };
    try {
        return deliver(profile, letter, wording);
    } catch (const LoginRefused&) {
        return {false, t("error_auth_failed")};
    } catch (const DeliveryFailed&) {
        return {false, t("error_connection_detailed")};
    } catch (const std::exception& error) {
        return {false, t("error_unexpected", {{"error", platform::error_text(error)}})};
    }
}

records::Outcome send_report_pdf_email(const records::LabProfile& profile, const Letter& letter)
{
    const i18n::Translator t{letter.lang};
    const i18n::Placeholders values{{"doctor_name", letter.doctor_name}};
    const Wording wording{
        .subject = t("email_report_subject", values),
        .body = t("email_report_body", values),
        .sent = t("report_sent_success"),
        .file_not_found = t("error_report_not_found", {{"path", QDir::toNativeSeparators(letter.pdf.path)}}),
    };
    try {
        return deliver(profile, letter, wording);
    } catch (const std::exception& error) {
        return {false, t("error_label") + ": " + platform::error_text(error)};
    }
}

} // namespace courier
