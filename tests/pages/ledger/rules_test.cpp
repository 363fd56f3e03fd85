/*
 * Checks how an invoice's dates and delivery flag yield its stage, and when its doctor counts as
 * having an email address.
 */
#include "ledger/invoice_texts.h"
#include "ledger/stage.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using records::StoredInvoice;

TEST(Stage, IsTheLastOneWhoseDayHasCome)
{
    using enum ledger::Stage;
    // Seen from 5 March 2025, a stage dated that very day has come. The delivery flag outweighs a
    // later date, and unreadable dates count as not come.
    const QList<std::pair<StoredInvoice, ledger::Stage>> cases{
        {{.stage_dates = {"", "", "06.03.2025"}, .is_delivered = true}, Delivered},
        {{.stage_dates = {"01.03.2025", "04.03.2025", "05.03.2025"}}, Delivery},
        {{.stage_dates = {"01.03.2025", "04.03.2025", "06.03.2025"}}, Tryin},
        {{.stage_dates = {"2025-03-01 10:30", "", ""}}, Received},
        {{.stage_dates = {"2025-03-06", "01/03/2025", "soon"}}, Pending},
    };
    for (const auto& [invoice, stage] : cases)
        EXPECT_EQ(ledger::stage_of(invoice, {2025, 3, 5}), stage);
}

TEST(InvoiceTexts, AnImportsPlaceholderIsNoAddress)
{
    for (const char* address : {"", "NaN", "None"})
        EXPECT_FALSE(ledger::has_doctor_email({.doctor_email = address})) << address;
    // "nancy" starts like "NaN", so only the whole text may count as a placeholder.
    EXPECT_TRUE(ledger::has_doctor_email({.doctor_email = "nancy@clinic.test"}));
}

} // namespace
