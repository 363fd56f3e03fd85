/*
 * Stores sample invoices in the database of a test laboratory, has them printed from there and
 * reads the files back. The tests tell apart what comes from the record passed in, what comes from
 * the database, and which exception reports which kind of failure. The file name depends on the
 * invoice number, so documents of the same number share one file.
 */
#include "typesetter/stored_documents.h"

#include "platform/files.h"
#include "support/held_open.h"
#include "support/lab.h"
#include "support/pdf.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QDir>

namespace {

using support::pdf_text;
using testing::HasSubstr;
using testing::Not;
using typesetter::write_stored_invoice;
using typesetter::write_stored_technician_sheet;

class StoredDocumentsTest : public testing::Test {
protected:
    // The body runs after the members are built, so the laboratory is already there when the
    // profile is stored.
    StoredDocumentsTest() { support::seed_profile(); }

    support::Lab lab;
    records::InvoiceDraft draft = support::sample_draft();
};

TEST_F(StoredDocumentsTest, TheInvoiceIsPrintedAsStoredButForItsNotes)
{
    // The works come to 340, 300 of it for the crown, so a total of 300 must print as a discount
    // of 40.
    draft.total = 300;
    draft.currency = "€";
    draft.notes = "Private";
    draft.stage_dates.delivered = "09.01.2026";
    records::StoredInvoice invoice = support::seed_invoice(draft, {.date = "2026-01-07 10:00"});

    // The second argument is only a fallback: the invoice was stored with € and is printed with
    // it.
    const QString path = write_stored_invoice(invoice, "₴").path;

    EXPECT_EQ(path, lab.path("Temp/Invoice_" + invoice.invoice_num + ".pdf"));
    const std::string text = pdf_text(path);
    for (const char* part : {"BRIGHT LAB", "Clinic: Smile Clinic", "Doctor: Dr. Adams", "adams@clinic.test",
                             "1 Main St", "Date: Jan 07, 2026", "Delivery Date: 09.01.2026", "JOHN DOE",
                             "Crown 2 8-9 € 150.00 € 300.00 Shade: Body: A2 Repair",
                             "SUBTOTAL: € 340.00 DISCOUNT: -€ 40.00 GRAND TOTAL: € 300.00"})
        EXPECT_THAT(text, HasSubstr(part));
    EXPECT_THAT(text, Not(HasSubstr("Private")));

    // This empties the record in memory, not the stored row. That ₴ now appears shows that the
    // currency is taken from the record passed in.
    invoice.currency.clear();
    EXPECT_THAT(pdf_text(write_stored_invoice(invoice, "₴").path), HasSubstr("GRAND TOTAL: ₴ 300.00"));
}

TEST_F(StoredDocumentsTest, AnInvoiceKeepsItsContentWhenAnotherOfItsNumberTakesTheFile)
{
    const records::Document first = write_stored_invoice(support::seed_invoice(draft));
    draft.patient = "Mary Smith";
    // The test means nothing unless both invoices land in the same file, hence the ASSERT.
    ASSERT_EQ(write_stored_invoice(support::seed_invoice(draft)).path, first.path);

    // The returned document carries its bytes with it, so the first invoice can still be read
    // after the second has replaced the file.
    platform::write_file(lab.scratch("first.pdf"), first.content);
    EXPECT_THAT(pdf_text(lab.scratch("first.pdf")), HasSubstr("JOHN DOE"));
}

TEST_F(StoredDocumentsTest, TheSheetKeepsItsNumberAndFallsBackToTheTechnicianText)
{
    records::StoredInvoice first =
        support::seed_invoice(support::distributed(draft, {{"Ivan", "Casting", "3"}}));
    const records::StoredInvoice second = support::seed_invoice(draft);
    // Changed only after storing, and ignored as long as tech_data can be read: the first sheet
    // still names Ivan.
    first.technician = "Olha (Milling x2 @20.0)";

    const QString path = write_stored_technician_sheet(first).path;

    EXPECT_EQ(path, lab.path("Temp/Invoice_Internal_" + first.invoice_num + ".pdf"));
    EXPECT_THAT(pdf_text(path), testing::ContainsRegex("SLIP #001.* C C .*Qty Ivan Casting 3 LABORATORY"));
    // Without a distribution, the whole invoice is listed as one job of the technician.
    EXPECT_THAT(pdf_text(write_stored_technician_sheet(second).path),
                testing::ContainsRegex("SLIP #002.*Qty Anna Повний інвойс 1 LABORATORY"));

    // Broken JSON makes the sheet fall back to the technician text, which is taken apart into
    // "Olha", "Milling" and 2. The slip keeps number 001 although 002 has been given out since.
    first.tech_data = "[";
    EXPECT_THAT(pdf_text(write_stored_technician_sheet(first).path),
                testing::ContainsRegex("SLIP #001.*Qty Olha Milling 2 LABORATORY"));
}

TEST_F(StoredDocumentsTest, AFailureTellsTheDatabaseFromTheFile)
{
    const records::StoredInvoice invoice = support::seed_invoice();
    {
        const support::HeldOpen held(config::get_temp_pdf_path(invoice.invoice_num));
        // Where an open file cannot be held against replacement, there is nothing to expect.
        if (held.holds()) {
            EXPECT_THROW(write_stored_invoice(invoice), platform::FileHeldOpen);
        }
    }

    // SQLite accepts text in a numeric column, so the row is stored but its total is no number.
    support::history_sql("UPDATE invoices SET total = 'many'");
    EXPECT_THROW(write_stored_invoice(invoice), typesetter::InvoiceUnreadable);

    // Repairs the total first, so that the missing price is the only fault left.
    support::history_sql("UPDATE invoices SET total = 340");
    support::history_sql("UPDATE invoice_items SET price = NULL WHERE work_type = 'Repair'");
    EXPECT_THROW(write_stored_invoice(invoice), typesetter::InvoiceUnreadable);

    // Comes last, because nothing brings the table back. Now the technician sheet fails as well.
    support::history_sql("DROP TABLE invoice_items");
    EXPECT_THROW(write_stored_invoice(invoice), typesetter::InvoiceUnreadable);
    EXPECT_THROW(write_stored_technician_sheet(invoice), typesetter::InvoiceUnreadable);
}

} // namespace
