/*
 * Prints the summary report of a period and checks its rows, sums, colours and page breaks. The
 * fixture starts with one paid invoice of 1500 and one unpaid of 250.5, and a test changes these
 * rows or replaces them before it calls print(). Some tests print several times in a row, and
 * changes made for an earlier print stay in force for the later ones.
 */
#include "platform/error.h"
#include "samples.h"

namespace {

class PeriodReportTest : public DocumentTest {
protected:
    static records::StoredInvoice row(const QString& number, const QString& date, double total,
                                      bool paid = false)
    {
        return {.invoice_num = number,
                .date = date,
                .doctor = "Lee",
                .patient = "Roe",
                .total = total,
                .paid = paid};
    }

    Printout print()
    {
        typesetter::PDFInvoice::generate_report(path, profile, report);
        return Printout(path);
    }

    typesetter::PeriodReport report{
        .invoices = {row("102", "2025-03-20 09:00", 1500, true), row("101", "2025-03-07 14:30", 250.5)},
        .period = records::Period::month_of({2025, 3, 1}),
    };
};

TEST_F(PeriodReportTest, ListsAndSumsTheInvoicesOfTheDaysTheyCover)
{
    // The filter only labels the report: the paid invoice is still listed and summed, 1500 + 250.5
    // = 1750.50. The discount of -0.001 rounds to 0.00 and so brings neither a column nor a line.
    report.current_payment_filter = records::PaymentFilter::Unpaid;
    report.invoices[0].discount = -0.001;

    const Printout pdf = print();

    // The period runs from the earliest to the latest invoice date, not over the whole month asked
    // for.
    for (const char* part : {"INVOICES SUMMARY REPORT", "Period: Mar 07, 2025 - Mar 20, 2025",
                             "Status Filter: DEBT", "Total Invoices: 2", "Generated: Mar 05, 2026",
                             "Date Inv # Doctor Patient Total Mar 20, 2025 102 Lee Roe 1 500.00 "
                             "Mar 07, 2025 101 Lee Roe 250.50 TOTAL PAID: $ 1 500.00 TOTAL DEBT: $ 250.50 "
                             "GRAND TOTAL: $ 1 750.50 PAYMENT METHOD: First Bank"})
        EXPECT_THAT(pdf.text(), HasSubstr(part));
    EXPECT_THAT(pdf.word("DETAILED"), StandsAt(1, 73));
    EXPECT_THAT(pdf.word("102"), StandsAt(1, 97));
    EXPECT_THAT(pdf.word("GRAND"), StandsAt(1, 138));
    EXPECT_NEAR(pdf.word("Roe").box.left(), 121, 0.1);
    // The blank between thousands splits "1 500.00" into two words, so the paid amount is looked
    // up by its second part.
    EXPECT_EQ(pdf.ink_of("500.00"), QColor(0, 128, 0));
    EXPECT_EQ(pdf.ink_of("250.50"), QColor(200, 0, 0));
}

TEST_F(PeriodReportTest, AdjustmentsGetAColumnAndTheirNetALine)
{
    // A positive discount is shown with a minus, and a row without one gets a bare dash.
    report.invoices[0].discount = 12.5;
    EXPECT_THAT(print().text(),
                HasSubstr("Adj. Total Mar 20, 2025 102 Lee Roe - 12.50 1 500.00 Mar 07, 2025 101 "
                          "Lee Roe - 250.50 TOTAL DISCOUNTS: -$ 12.50 TOTAL PAID:"));

    // In floating point 0.1 + 0.2 - 0.3 leaves a tiny remainder, which must not print a net line.
    // The column stays, because the single rows do have amounts.
    report.invoices[0].discount = 0.1 + 0.2;
    report.invoices[1].discount = -0.3;
    EXPECT_THAT(print().text(), HasSubstr("+ 0.30 250.50 TOTAL PAID:"));

    speak_ukrainian();
    report.currency = "₴";
    // The first row still holds 0.3, so the net is 0.3 - 1500.3 = -1500, a surcharge.
    report.invoices[1].discount = -1500.3;
    EXPECT_THAT(print().text(),
                HasSubstr("07 бер 2025 101 Lee Roe + 1 500.30 250.50 ЗАГАЛЬНА НАДБАВКА: +₴ 1 500.00"));
}

TEST_F(PeriodReportTest, RefusesSumsBeyondTheLargestNumber)
{
    // Each amount is a number; what two of them come to is not, and is neither printed nor left out.
    const struct {
        const char* name;
        bool second_paid;
        double total;
        double discount;
    } cases[] = {
        {"the paid ones", true, 1.7e308, 0},
        {"the grand total", false, 1.7e308, 0},
        {"the discounts", false, 100, 1.7e308},
    };
    // Twice 1.7e308 is more than a double can hold. With one invoice paid and one not, both
    // partial sums are still finite and only the grand total overflows.
    for (const auto& [name, second_paid, total, discount] : cases) {
        SCOPED_TRACE(name);
        report.invoices = {row("102", "2025-03-20 09:00", total, true),
                           row("101", "2025-03-07 14:30", total, second_paid)};
        report.invoices[0].discount = report.invoices[1].discount = discount;
        EXPECT_THROW(print(), platform::Error);
        // No print succeeds in this test, so a file here would be left over from a refused one.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(PeriodReportTest, FallsBackToTheRequestedPeriod)
{
    // One date that cannot be read is enough to give up the range of the invoices and use the
    // period asked for.
    report.invoices[0].date = "7.3.2025";
    EXPECT_THAT(print().text(), testing::ContainsRegex("Period: Mar 01, 2025 - Mar 31, 2025.* 7.3.2025 102"));

    // An empty report has no period to fall back to either, and a profile without a name gets a
    // built-in one.
    report = {};
    profile.name.clear();
    EXPECT_THAT(print().text(),
                testing::ContainsRegex("KESTREL CERAMICS.*Period: N/A - N/A.*GRAND TOTAL: \\$ 0.00"));
}

TEST_F(PeriodReportTest, RepeatsTheHeaderOnEveryPage)
{
    report.invoices.clear();
    for (int number = 1; number <= 60; ++number)
        report.invoices << row("N" + QString::number(number), "2025-03-07", 10);
    // Index 22 is N23, the first row of page 2. Its number stands 5 mm below "One", so the row
    // grows with the three lines and centres its other cells.
    report.invoices[22].doctor = "One\nTwo\nThree";

    const Printout pdf = print();

    EXPECT_THAT(pdf.word("N22"), StandsAt(1, 265));
    EXPECT_THAT(pdf.all("Patient"), testing::ElementsAre(StandsAt(1, 88), StandsAt(2, 15), StandsAt(3, 15)));
    EXPECT_THAT(pdf.word("One"), StandsAt(2, 27));
    EXPECT_THAT(pdf.word("N23"), StandsAt(2, 32));
    EXPECT_THAT(pdf.text(), HasSubstr("GRAND TOTAL: $ 600.00"));
}

} // namespace
