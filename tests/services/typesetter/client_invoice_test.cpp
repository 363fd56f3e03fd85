/*
 * Prints client invoices to a PDF and reads them back as text, word positions and dot colours, so
 * that both wording and layout are pinned. A test changes the profile or invoice held by the
 * fixture and then calls print(), which writes the file at `path` and parses it anew. Tests about
 * failures and threads call generate directly, because there the file itself or the exception is
 * the result. Positions are in millimetres from the top left of the page.
 */
#include "samples.h"

#include "platform/error.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/pdf.h"

#include <QRegularExpression>
#include <QtConcurrentMap>

#include <cmath>

namespace {

using typesetter::PDFInvoice;

class ClientInvoiceTest : public DocumentTest {
protected:
    // The Printout keeps words and page count in memory but goes back to `path` for text and
    // colours. Ask an older one for those before the next print() replaces its file.
    Printout print()
    {
        PDFInvoice::generate(path, profile, invoice);
        return Printout(path);
    }

    // The sums agree: 2 x 617.25 = 1234.5, which is also the grand total. The shade is JSON whose
    // Ukrainian value "Так" must come out as "Yes" in an English document.
    typesetter::ClientInvoice invoice{
        .heading = heading(),
        .items = {{.name = "Zirconia crown",
                   .teeth = "11-12",
                   .qty = 2,
                   .price = 617.25,
                   .total = 1234.5,
                   .shade = R"({"body": "A2", "transparency": "Так"})"}},
        .total_sum = 1234.5,
    };
};

TEST_F(ClientInvoiceTest, ReadsBackInEnglishWithEveryBlockInItsPlace)
{
    invoice.heading.stage_dates.tryin = "10.03.2025";
    invoice.notes = "Call first";

    const Printout pdf = print();

    // The try-in date is printed as stored, while the invoice date is rewritten. The underscore of
    // the sample clinic name becomes a space, and the laboratory and patient names become
    // capitals.
    EXPECT_EQ(pdf.text(),
              "INVOICE # 250307140500 PEARL LAB BILL TO: 1 Elm St Clinic: Smile Office "
              "Phone: 555-0100 Doctor: Dr. Lee Email: lab@pearl.test Email: lee@clinic.test "
              "Address: 2 Oak St Date: Mar 07, 2025 Try-in Date: 10.03.2025 PATIENT: ANN ROE "
              "WORK Qty Teeth Price Total Zirconia crown 2 11-12 $ 617.25 $ 1 234.50 "
              "Shade: Body: A2 | Transparency: Yes GRAND TOTAL: $ 1 234.50 WORK NOTES: Call first "
              "PAYMENT METHOD: First Bank IBAN UA12 SWIFT FBUA");
    // StandsAt allows less than 0.4 mm, so a block that slips by half a millimetre already fails.
    const std::vector<std::pair<QString, double>> middles{
        {"INVOICE", 15},    {"BILL", 31},    {"Try-in", 64.5},  {"PATIENT:", 75.5}, {"Qty", 88},
        {"Zirconia", 97},   {"11-12", 99.5}, {"Shade:", 102.5}, {"GRAND", 118},     {"NOTES:", 134},
        {"PAYMENT", 155.5}, {"IBAN", 166.5}, {"SWIFT", 171.5},
    };
    for (const auto& [word, y] : middles)
        EXPECT_THAT(pdf.word(word), StandsAt(1, y));
    // One word for each alignment: "BILL" by its left edge, "11-12" by its centre and "TOTAL:" by
    // its right edge.
    EXPECT_NEAR(pdf.word("BILL").box.left(), 116, 0.1);
    EXPECT_NEAR(pdf.word("11-12").box.center().x(), 120, 0.1);
    EXPECT_NEAR(pdf.word("TOTAL:").box.right(), 159, 0.1);

    // The "yes" after the encoding is the column for embedding. The blank required after
    // "DejaVuSans" keeps this pattern from matching the row of DejaVuSansMono-Bold.
    const QString fonts = support::output_of("pdffonts", {path});
    EXPECT_TRUE(fonts.contains(QRegularExpression("DejaVuSans +CID TrueType +Identity-H +yes")))
        << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression("DejaVuSansMono-Bold +CID TrueType +Identity-H +yes")));
}

TEST_F(ClientInvoiceTest, FollowsTheLanguageAndNumberingOfTheProfile)
{
    speak_ukrainian();
    invoice.currency = "₴";
    // Ї and Ґ try the change to capitals on letters that are particular to Ukrainian.
    invoice.heading.patient = "Їжак Ґалина";

    const std::string text = print().text();

    for (const char* part : {"ІНВОЙС № 250307140500", "Дата: 07 бер 2025", "ПАЦІЄНТ: ЇЖАК ҐАЛИНА",
                             "РОБОТА К-сть Зуби Ціна Всього", "Колір: ", "ЗАГАЛОМ: ₴ 1 234.50"})
        EXPECT_THAT(text, HasSubstr(part));
}

TEST_F(ClientInvoiceTest, ShowsASubtotalOnlyForARealAdjustment)
{
    // The subtotal is worked back from the grand total, not summed from the items: 900 + 100 =
    // 1000 and 900 - 50 = 850, though the only item costs 10. An amount that rounds to 0.00, or is
    // NaN, gives no lines.
    invoice.items = numbered_items(1);
    invoice.total_sum = 900;
    const std::vector<std::pair<double, std::string>> cases{
        {100, "SUBTOTAL: $ 1 000.00 DISCOUNT: -$ 100.00 "},
        {-50, "SUBTOTAL: $ 850.00 SURCHARGE: +$ 50.00 "},
        {-0.004, ""},
        {std::nan(""), ""},
    };
    for (const auto& [discount, lines] : cases) {
        invoice.discount_amount = discount;
        // "$ 10.00" ends the item row, so with empty `lines` the match proves that nothing stands
        // between the row and the grand total.
        EXPECT_THAT(print().text(), HasSubstr("$ 10.00 " + lines + "GRAND TOTAL: $ 900.00"));
    }
}

TEST_F(ClientInvoiceTest, FillsInOrLeavesOutWhatIsMissing)
{
    // Without payment details the laboratory's email is offered instead. The number made up for an
    // empty one starts with 0503, the day and month of the date that an empty date_str falls back
    // to below, so both expectations rest on a fixed clock.
    profile.payment.clear();
    invoice.heading.inv_num.clear();
    // The word "None" counts as no email, just as notes of nothing but white space count as no
    // notes.
    invoice.heading.doctor_email = "None";
    invoice.items[0].shade = "🎨 B1";
    invoice.notes = "  \n";

    const std::string text = print().text();

    EXPECT_THAT(text, HasSubstr("INVOICE # 0503143000"));
    EXPECT_THAT(text, HasSubstr("Shade: B1"));
    EXPECT_THAT(text, HasSubstr("PAYMENT METHOD: Zelle: lab@pearl.test"));
    EXPECT_THAT(text, Not(testing::ContainsRegex("None|NOTES")));

    // A date with slashes is read month first, and one in an unknown form is printed as it stands.
    // Only the first entry names its type, and the braced ones take it over.
    for (const auto& [stored, shown] : {std::pair{"03/07/2025", "Date: Mar 07, 2025"},
                                        {"7.3.2025", "Date: 7.3.2025"},
                                        {"", "Date: Mar 05, 2026"}}) {
        invoice.heading.date_str = stored;
        EXPECT_THAT(print().text(), HasSubstr(shown));
    }
}

TEST_F(ClientInvoiceTest, GoesOnOverPagesWithoutRepeatingTheHeader)
{
    invoice.items = numbered_items(60);

    const Printout pdf = print();

    // Page 1 ends with Work22, and page 2 holds the 32 rows from Work23 to Work54.
    EXPECT_THAT(pdf.word("Work22"), StandsAt(1, 260));
    EXPECT_THAT(pdf.word("Work23"), StandsAt(2, 14));
    EXPECT_THAT(pdf.word("Work55"), StandsAt(3, 14));
    // Words are compared whole and by case, so "Work22" does not count as "WORK" and a second
    // table header would.
    EXPECT_EQ(pdf.all("WORK").size(), 1);
    EXPECT_EQ(pdf.color_at(2, 70, 14), Qt::white);
    EXPECT_EQ(pdf.color_at(2, 70, 22), QColor(235, 235, 235));
}

TEST_F(ClientInvoiceTest, LongTextsAreAllThereAndNeverCollideOrLeaveTheSheet)
{
    profile.name = "Зуботехнічна лабораторія естетичної реставрації «Перлина»";
    profile.address = QString("вул. Довга\r\n").repeated(12);
    invoice.heading.clinic_info.name = "Стоматологічна клініка сімейної медицини «Білосніжна усмішка»";
    invoice.heading.patient = QString("Костянтинопольська ").repeated(5);
    // The 70 letters have no blank to break at, so the name must be split inside the word. They
    // are counted singly for that reason, and no other text here may print a capital Ж.
    invoice.items = {{.name = QString(70, u'Ж'), .price = 12345678, .total = 123456789012},
                     {.name = QString("коронка ").repeated(300)}};
    invoice.notes = QString("нотатка ").repeated(900);

    const Printout pdf = print();

    EXPECT_EQ(pdf.all("коронка").size(), 300);
    EXPECT_EQ(pdf.all("нотатка").size(), 900);
    EXPECT_EQ(QString::fromStdString(pdf.text()).count(u'Ж'), 70);
    EXPECT_GT(pdf.word("PATIENT:").box.top(), pdf.word("555-0100").box.bottom());
    for (const Printout::Word& word : pdf.words()) {
        // Words are told apart by address. This works because words() returns a reference to one
        // list; with a copy, a word would collide with itself.
        const auto collides = [&word](const Printout::Word& other) {
            return &other != &word && other.page == word.page && other.box.intersects(word.box);
        };
        // The rectangle is given by corner and size, so words must stay within 10 to 200 mm across
        // and 10 to 277 mm down.
        EXPECT_TRUE(QRectF(10, 10, 190, 267).contains(word.box)) << testing::PrintToString(word);
        EXPECT_TRUE(std::ranges::none_of(pdf.words(), collides)) << testing::PrintToString(word);
    }
}

TEST_F(ClientInvoiceTest, AQrPictureMovesToANewPageOnlyWhenItDoesNotFit)
{
    invoice.items = numbered_items(11);

    give_qr_picture({100, 100});
    const Printout square = print();
    EXPECT_EQ(square.page_count(), 1);
    // The two dots bracket the lower edge of the picture. They are read before the next print,
    // since color_at draws from the file.
    EXPECT_EQ(square.color_at(1, 59, 280), Qt::black);
    EXPECT_EQ(square.color_at(1, 59, 282), Qt::white);

    give_qr_picture({100, 200});
    const Printout tall = print();
    EXPECT_EQ(tall.page_count(), 2);
    EXPECT_EQ(tall.color_at(2, 59, 109), Qt::black);
}

TEST_F(ClientInvoiceTest, AFailureReachesTheCallerAndLeavesTheOlderFileWhole)
{
    platform::write_file(path, "older");
    {
        // The block gives the disk back before the next cases, so that each of them fails for its
        // own reason.
        const support::FullDisk disk(2000);
        EXPECT_THROW(PDFInvoice::generate(path, profile, invoice), platform::Error);
    }
    EXPECT_THROW(PDFInvoice::generate(path, profile, {.total_sum = std::nan("")}), platform::Error);
    // "Temp" is a folder, so no document can take its place.
    EXPECT_THROW(PDFInvoice::generate(lab.path("Temp"), profile, invoice), platform::Error);

    // This case comes last because the broken picture stays in the laboratory and would make later
    // prints fail too.
    platform::write_file(lab.path("mycode.png"), "no picture");
    EXPECT_THROW(PDFInvoice::generate(path, profile, invoice), platform::Error);

    EXPECT_EQ(platform::read_file(path), "older");
}

TEST_F(ClientInvoiceTest, SeveralThreadsWriteAtOnce)
{
    QStringList copies{lab.scratch("1.pdf"), lab.scratch("2.pdf"), lab.scratch("3.pdf"),
                       lab.scratch("4.pdf")};

    // The threads share the profile and the invoice and differ only in the file they write. An
    // exception in one of them comes out of waitForFinished.
    QtConcurrent::map(copies, [this](const QString& copy) {
        PDFInvoice::generate(copy, profile, invoice);
    }).waitForFinished();

    const std::string expected = print().text();
    for (const QString& copy : copies)
        EXPECT_EQ(Printout(copy).text(), expected);
}

} // namespace
