/*
 * Builds the two dialogs that end a mail: a green one with a single paragraph, and a red one with
 * the paragraphs its caller supplies. The page serves only to translate the title, and showing the
 * notice is left to the caller.
 */
#include "ledger/mail_notices.h"

namespace ledger {

ui::Notice mail_sent_notice(const ui::Page& page, const QString& tag, const QString& text)
{
    return {
        .tag = tag,
        .icon = "check_circle",
        .icon_color = "green",
        .title = page.t("success"),
        .paragraphs = {{text}},
        .accept_text = "OK",
        .keeps_earlier = true,
    };
}

ui::Notice mail_failed_notice(const ui::Page& page, const QString& tag,
                              const QList<ui::Notice::Paragraph>& paragraphs)
{
    return {
        .tag = tag,
        .icon = "error_outline",
        .icon_color = "red",
        .title = page.t("delivery_failed"),
        .paragraphs = paragraphs,
        .accept_text = "OK",
        .keeps_earlier = true,
    };
}

} // namespace ledger
