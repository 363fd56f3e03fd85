/*
 * Pins down the rules behind an order: totals with a free-text discount, tooth lists and shapes on
 * the chart, and the joining of work items. Each test runs a table of inputs through the rule and
 * compares exact results, so rounding and wording count too. The chart and work item tests both
 * build their teeth with crowns(), and the work item tests share one price list, whose order
 * matters to them.
 */
#include "app/rules/chart.h"
#include "app/rules/totals.h"
#include "app/rules/work_items.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using records::ToothSystem;

// Every tooth gets the same mark, so only the tooth numbers can make a difference to a result.
records::TeethDict crowns(const QList<int>& teeth)
{
    records::TeethDict marked;
    for (const int tooth : teeth)
        marked.mark(tooth, "C");
    return marked;
}

TEST(Totals, FollowTheDiscountText)
{
    // A bare or negative number is taken off and a plus adds, with percentages counted from the
    // subtotal. A minus between digits is dropped: "10-5" reads as 105, so 200 becomes 95. A
    // deduction stops at zero, which is why 150 off 100 differs by 100 only. Half of 100.25 is
    // 50.125: the total goes to 50.12 and the difference to 50.13, so both still add up. Text that
    // is no finite number changes nothing.
    const struct {
        double subtotal;
        QString discount;
        double total;
        QString difference;
    } cases[]{
        {200, "", 200, "$ 0.00"},
        {200, "10%", 180, "- $ 20.00"},
        {200, " + 10 % ", 220, "+ $ 20.00"},
        {200, "15", 185, "- $ 15.00"},
        {200, "-15", 185, "- $ 15.00"},
        {200, "+15", 215, "+ $ 15.00"},
        {200, "7,5", 192.5, "- $ 7.50"},
        {200, "7,5%", 185, "- $ 15.00"},
        {200, "10-5", 95, "- $ 105.00"},
        {100, "150", 0, "- $ 100.00"},
        {0, "+30", 30, "+ $ 30.00"},
        {3 * 33.3, "", 99.9, "$ 0.00"},
        {100.25, "50%", 50.12, "- $ 50.13"},
        {200, "$10", 200, "$ 0.00"},
        {200, "%", 200, "$ 0.00"},
        {200, "+inf", 200, "$ 0.00"},
        {200, "nan%", 200, "$ 0.00"},
    };
    for (const auto& [subtotal, discount, total, difference] : cases) {
        SCOPED_TRACE(discount.toStdString());
        const app::Totals totals = app::totals_of({{.total = subtotal}}, discount);
        // The comparison is exact, so the total has to be rounded to cents: 3 * 33.3 is a hair
        // under 99.9 as a double.
        EXPECT_EQ(totals.total, total);
        EXPECT_EQ(app::difference_text(totals.difference, "$"), difference);
    }

    // Beyond the largest number a total is none, never the subtotal without its surcharge.
    for (const auto& [subtotal, discount] : {std::pair{200.0, "+1e308%"},
                                             {1.7e308, "+100%"},
                                             {1.7e308, "+1.7e308"},
                                             {std::numeric_limits<double>::max(), "-1e308%"}}) {
        SCOPED_TRACE(discount);
        const app::Totals totals = app::totals_of({{.total = subtotal}}, discount);
        // The subtotal is still a valid number here and stays. In the last row even a deduction
        // overflows, and the result is none instead of stopping at zero.
        EXPECT_EQ(totals.subtotal, subtotal);
        EXPECT_EQ(totals.total, std::nullopt);
        EXPECT_EQ(app::difference_text(totals.difference, "$"), "$ —");
    }
    // The two items add up to 3.4e308, so the subtotal is already lost and taking off 100% cannot
    // bring it back as zero.
    EXPECT_EQ(app::totals_of({{.total = 1.7e308}, {.total = 1.7e308}}, "-100%").subtotal, std::nullopt);
}

TEST(Totals, AStoredDiscountComesBackInCentsAndWithoutAnExponent)
{
    // A stored discount is positive when it lowers the price, so its sign flips in the text: 50
    // becomes "-50.0". Remainders of floating-point arithmetic vanish, as -1.42e-14 gives no text
    // and 9.989999999999995 gives 9.99.
    const std::pair<double, QString> cases[]{
        {0, ""},
        {50, "-50.0"},
        {-12.5, "+12.5"},
        {-1.42e-14, ""},
        {9.989999999999995, "-9.99"},
        {-1e16, "+10000000000000000.0"},
    };
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(app::discount_text_of(stored), text);
}

TEST(Chart, NeighboursInOneJawAreJoinedInChartOrder)
{
    // Chart order runs from the patient's right to left in each jaw, so Universal 30 to 32 reads
    // "32-30" and FDI 11, 12, 21, 22 reads "12-22" across the midline. 16 and 17 follow each other
    // as numbers but lie in different jaws, so they stay apart.
    const std::tuple<ToothSystem, QList<int>, QString> cases[]{
        {ToothSystem::Universal, {}, ""},
        {ToothSystem::Universal, {14, 5, 3, 4}, "3-5, 14"},
        {ToothSystem::Universal, {1, 2, 3, 30, 31, 32}, "1-3, 32-30"},
        {ToothSystem::Universal, {16, 32}, "16, 32"},
        {ToothSystem::Universal, {16, 17}, "16, 17"},
        {ToothSystem::Fdi, {11, 12, 21, 22}, "12-22"},
        {ToothSystem::Fdi, {31, 41}, "41-31"},
        {ToothSystem::Fdi, {28, 37, 38}, "28, 37-38"},
    };
    for (const auto& [system, teeth, text] : cases)
        EXPECT_EQ(app::teeth_text(crowns(teeth), system), text);
}

TEST(Chart, AToothHasTheSameShapeInBothNumberings)
{
    const std::tuple<int, int, int, double> cases[]{
        {6, 13, 34, 1.08}, {8, 11, 34, 1.1},  {14, 26, 50, 1.1},
        {20, 35, 42, 1.1}, {22, 33, 34, 1.0}, {24, 31, 34, 0.9},
    };
    for (const auto& [universal, fdi, width, scale] : cases) {
        // FieldsAre matches the fields by position and number, so a field added to the shape or
        // moved in it breaks these lines.
        EXPECT_THAT(app::shape_of(universal, ToothSystem::Universal), testing::FieldsAre(width, scale));
        EXPECT_THAT(app::shape_of(fdi, ToothSystem::Fdi), testing::FieldsAre(width, scale));
    }
}

// The tests pick entries by index. "Crown Zirconia" stands before "Crown" to catch a match on part
// of a name, and the two "Repair" entries differ in price.
const app::PriceList kPrices{
    {"a", "Crown Zirconia", 300}, {"b", "Crown", 150}, {"c", "Repair", 40}, {"d", "Repair", 60}};

TEST(WorkItems, OnlyTheSameWorkWithoutTeethIsCountedIntoAnEarlierItem)
{
    const auto& crown = kPrices[1];
    const struct {
        const char* name;
        app::ItemEntry first;
        app::ItemEntry second;
        // One total for each item left in the list: {300} means both crowns became one item, {150,
        // 150} that they stayed two. After a price change the earlier item's price holds, so 100
        // and a crown now at 150 make 200.
        QList<double> totals;
    } cases[]{
        {"the same", {crown}, {crown, {}, true}, {300}},
        {"a price that has changed since", {{"", "Crown", 100}}, {crown}, {200}},
        {"one of two namesakes", {kPrices[2]}, {kPrices[2]}, {80}},
        {"both namesakes", {kPrices[2]}, {kPrices[3]}, {40, 60}},
        {"another shade", {crown}, {crown, {}, false, "A1"}, {150, 150}},
        {"teeth first", {crown, crowns({3, 4})}, {crown}, {300, 150}},
        {"teeth second, as one unit", {crown}, {crown, crowns({3, 4}), true}, {150, 150}},
    };
    for (const auto& [name, first, second, totals] : cases) {
        QList<double> found;
        for (const records::WorkItem& item :
             app::with_item({app::make_item(first, ToothSystem::Universal)},
                            app::make_item(second, ToothSystem::Universal), kPrices))
            found << item.total;
        EXPECT_EQ(found, totals) << name;
    }
}

TEST(WorkItems, AWorkIsFoundByItsWholeNameAndThenByItsPrice)
{
    // The price only decides between namesakes: a unique name is found at any price, and "Repair"
    // at an unknown price gives the first of the two.
    EXPECT_EQ(app::find_work(kPrices, "Crown", 999), kPrices[1]);
    EXPECT_EQ(app::find_work(kPrices, "Repair", 60), kPrices[3]);
    EXPECT_EQ(app::find_work(kPrices, "Repair", 999), kPrices[2]);
    EXPECT_EQ(app::find_work(kPrices, "Crow", 150), std::nullopt);
}

} // namespace
