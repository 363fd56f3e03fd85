/*
 * Builds the notices shown when saving is refused, succeeds or fails after the invoice was stored.
 * The functions keep no state and show nothing; the caller passes the result to the page. The tag
 * names the kind of dialog, and the three notices about mail share one.
 */
#include "app/invoice/save_notices.h"

namespace app::save_notices {

// The message is translated here, so callers pass a key and not finished text.
ui::Notice incomplete(const i18n::Translator& t, const QString& message_key)
{
    return {
        .tag = "error_dlg",
        .icon = "error_outline",
        .icon_color = "red",
        .title = t("error_title"),
        .title_color = "red",
        .paragraphs = {{t(message_key)}},
        .accept_text = t("btn_understood"),
    };
}

// Takes no translator, since its texts are fixed; the name is put in as given.
ui::Notice missing_email(const QString& doctor)
{
    return {
        .tag = "email_action_dlg",
        .icon = "warning_amber",
        .icon_color = "orange",
        .title = "Missing Email",
        .paragraphs = {{"Doctor '" + doctor
                        + "' does not have a valid email address.\n\n"
                          "Please add an email in the 'Database' tab first."}},
        .accept_text = "OK",
    };
}

ui::Notice saved(const i18n::Translator& t)
{
    return {
        .tag = "save_action_dlg",
        .icon = "check_circle",
        .icon_color = "green",
        .title = t("success"),
        .paragraphs = {{.text = t("save_db_success"), .bold = true}},
        .accept_text = t("ok"),
    };
}

// `inv_num` and `doctor_email` are the names under which the translated sentence receives its
// values, so they have to match the placeholders there.
ui::Notice sent(const i18n::Translator& t, const QString& invoice_num, const QString& doctor_email)
{
    return {
        .tag = "email_action_dlg",
        .icon = "check_circle",
        .icon_color = "green",
        .title = t("status_sent"),
        .paragraphs = {{t("invoice_sent_success",
                          {{"inv_num", invoice_num}, {"doctor_email", doctor_email}})}},
        .accept_text = t("btn_great"),
    };
}

// Tells the user first, in bold, that the invoice is stored, so that a failed mail isn't taken for
// a lost invoice. `reason` is shown as received, without translation, and the tip follows in
// smaller type below a rule.
ui::Notice not_sent(const i18n::Translator& t, const QString& reason)
{
    return {
        .tag = "email_action_dlg",
        .icon = "error_outline",
        .icon_color = "red",
        .title = t("delivery_failed"),
        .paragraphs =
            {
                {.text = t("invoice_saved_not_sent"), .bold = true},
                {.text = reason, .color = "red700"},
                {.text = t("tip_check_smtp"), .size = 12, .rule_above = true},
            },
        .accept_text = t("ok"),
    };
}

} // namespace app::save_notices
