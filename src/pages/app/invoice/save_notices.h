#pragma once

#include "i18n/i18n.h"
#include "ui/notice.h"

/// The dialogs in which saving ends.
namespace app::save_notices {

/// `message_key` says what the invoice lacks.
ui::Notice incomplete(const i18n::Translator& t, const QString& message_key);
ui::Notice missing_email(const QString& doctor);
ui::Notice saved(const i18n::Translator& t);
ui::Notice sent(const i18n::Translator& t, const QString& invoice_num, const QString& doctor_email);
ui::Notice not_sent(const i18n::Translator& t, const QString& reason);

} // namespace app::save_notices
