#pragma once

#include "records/document.h"
#include "records/outcome.h"
#include "records/profile.h"

/// Mails documents from the laboratory's own account. A call blocks for the whole exchange, so it belongs on
/// a worker thread. It never throws, and its outcome is worded in the language of the letter.
namespace courier {

/// A document on its way to a doctor.
struct Letter {
    QString receiver_email; ///< One address, or several separated by commas.
    QString doctor_name;
    records::Document pdf; ///< Attached under the name of its file.
    i18n::Language lang = i18n::Language::Ukrainian;
};

records::Outcome send_invoice_email(const records::LabProfile& profile, const Letter& letter,
                                    const QString& invoice_num);

records::Outcome send_report_pdf_email(const records::LabProfile& profile, const Letter& letter);

} // namespace courier
