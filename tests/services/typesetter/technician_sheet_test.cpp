/*
 * Prints the internal slip for technicians and checks its text, its tooth chart and where its
 * blocks stand. The chart appears once an item has a teeth_dict; without one the patient line
 * moves up. Pictures are counted in the finished file, so print() has to come before
 * picture_count().
 */
#include "samples.h"

#include "support/pdf.h"

#include <QFile>

namespace {

class TechnicianSheetTest : public DocumentTest {
protected:
    Printout print()
    {
        typesetter::PDFInvoice::generate_internal(path, profile, sheet);
        return Printout(path);
    }

    // Counts the rows of the list whose colour column says rgb, so grey masks that belong to a
    // picture are left out.
    qsizetype picture_count() const
    {
        return support::output_of("pdfimages", {"-list", path}).count(" rgb ");
    }

    // The prices and the 77.5 of the technician are there to show that none of them reaches the
    // slip.
    typesetter::TechnicianSheet sheet{
        .heading = heading(),
        .items = {{.name = "Crown", .teeth = "8-9", .qty = 2, .price = 617.25, .total = 1234.5}},
        .internal_num = "007",
        .tech_data = {{"Olha", "Milling", "2", 77.5}},
    };
};

TEST_F(TechnicianSheetTest, HoldsTheWorkAndNothingOfTheMoney)
{
    // A QR picture is at hand, yet the slip must not use it: no picture is expected at all.
    give_qr_picture({100, 100});

    const Printout pdf = print();

    EXPECT_EQ(pdf.text(),
              "INTERNAL LAB SLIP #007 (INVOICE # 250307140500) PEARL LAB BILL TO: 1 Elm St "
              "Clinic: Smile Office Phone: 555-0100 Doctor: Dr. Lee Email: lee@clinic.test "
              "Address: 2 Oak St Date: Mar 07, 2025 PATIENT: ANN ROE WORK Qty Teeth Crown 2 8-9 "
              "WORK DISTRIBUTION AMONG TECHNICIANS Technician Technical Process Qty Olha Milling 2 "
              "LABORATORY NOTES:");
    EXPECT_EQ(picture_count(), 0);
    EXPECT_THAT(pdf.word("PATIENT:"), StandsAt(1, 76.5));
    EXPECT_THAT(pdf.word("Olha"), StandsAt(1, 124));
    EXPECT_THAT(pdf.word("NOTES:"), StandsAt(1, 141));
}

TEST_F(TechnicianSheetTest, ChartsTheTeethOfAllItemsAndTheLaterTypeWins)
{
    // Tooth 1 is in both items, and the "Ci" of the second replaces "Cm". There is no tooth 99, so
    // its entry is dropped.
    sheet.items = {{.teeth_dict = {{1, "Cm"}, {9, "Ck"}, {99, "On"}}},
                   {.teeth_dict = {{1, "Ci"}, {17, "Zz"}}}};

    const Printout pdf = print();

    EXPECT_EQ(picture_count(), 32);
    EXPECT_THAT(pdf.text(), Not(testing::ContainsRegex(" (Cm|On) ")));
    EXPECT_THAT(pdf.word("Ci"), StandsAt(1, 76));
    EXPECT_THAT(pdf.word("Zz"), StandsAt(1, 95));
    // Teeth stand 10 mm apart: tooth 9 is eight places after tooth 1, at 30 + 80 = 110. The lower
    // row begins with 17 at the right end, 30 + 15 x 10 = 180.
    EXPECT_NEAR(pdf.word("Ci").box.center().x(), 30, 0.1);
    EXPECT_NEAR(pdf.word("Ck").box.center().x(), 110, 0.1);
    EXPECT_NEAR(pdf.word("Zz").box.center().x(), 180, 0.1);
    EXPECT_EQ(pdf.color_at(1, 30, 68), QColor(244, 81, 30));
    EXPECT_EQ(pdf.color_at(1, 180, 87), QColor(66, 165, 245));
    // The chart pushes this line down by 42 mm, from the 76.5 it has without one.
    EXPECT_THAT(pdf.word("PATIENT:"), StandsAt(1, 118.5));
}

TEST_F(TechnicianSheetTest, ChartsInFdiNumbersAndDoesWithoutAMissingPicture)
{
    speak_ukrainian();
    sheet.items[0].teeth_dict = {{48, "In"}};
    // The pictures are named by FDI number. With one gone the other 31 are still drawn, and the
    // mark keeps its place over the number 48.
    ASSERT_TRUE(QFile::remove(lab.path("teeth/48.png")));

    const Printout pdf = print();

    EXPECT_EQ(picture_count(), 31);
    for (const char* part :
         {"ВНУТРІШНІЙ ІНВОЙС #007", "18 17 16 15 14 13 12 11 21 22 23 24 25 26 27 28",
          "48 47 46 45 44 43 42 41 31 32 33 34 35 36 37 38", "РОЗПОДІЛ РОБІТ МІЖ ТЕХНІКАМИ"})
        EXPECT_THAT(pdf.text(), HasSubstr(part));
    EXPECT_NEAR(pdf.word("In").box.center().x(), pdf.word("48").box.center().x(), 0.1);
}

TEST_F(TechnicianSheetTest, TheRuledAreaStaysUpToItsLimit)
{
    // Without the technicians' table only the number of items decides where the notes begin. Row
    // 18 still leaves enough room on page 1, and row 19 sends the whole area to page 2.
    sheet.tech_data.clear();

    sheet.items = numbered_items(18);
    EXPECT_THAT(print().word("NOTES:"), StandsAt(1, 250));

    sheet.items = numbered_items(19);
    EXPECT_THAT(print().word("NOTES:"), StandsAt(2, 14));
}

} // namespace
