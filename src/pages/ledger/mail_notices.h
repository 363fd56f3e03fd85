#pragma once

#include "ui/page.h"

/// The dialogs that tell how a mail went. Several mails can be under way, so one's result never replaces
/// another's.
namespace ledger {

ui::Notice mail_sent_notice(const ui::Page& page, const QString& tag, const QString& text);
ui::Notice mail_failed_notice(const ui::Page& page, const QString& tag,
                              const QList<ui::Notice::Paragraph>& paragraphs);

} // namespace ledger
