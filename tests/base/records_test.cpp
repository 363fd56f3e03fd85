/*
 * Pins the exact text that numbers, dates, shades, teeth and work shares take when stored or
 * shown, and what is read back from it. Several tests go round the loop of writing and reading, so
 * a change of a single character in a stored form shows up here.
 */
#include "records/dates.h"
#include "records/distribution.h"
#include "records/json.h"
#include "records/numbers.h"
#include "records/shade.h"
#include "records/sum.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace records;
using enum i18n::Language;

TEST(Numbers, ReadsOnlyFiniteDecimalNumbers)
{
    EXPECT_EQ(parse_number(" 7.5 "), 7.5);
    EXPECT_EQ(parse_number("+1e3"), 1000);
    EXPECT_EQ(parse_amount("-12,5"), -12.5);
    EXPECT_EQ(parse_whole_number(" +587 "), 587);
    EXPECT_EQ(parse_whole_number("587.0"), std::nullopt);
    // `1e999` is well formed but overflows to infinity, so it counts as no number.
    for (const char* text : {"", "+", "+-1", "12,5", "1 500", "1.2.3", "nan", "inf", "1e999", "0x10", "5₴"})
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
}

TEST(Numbers, WritesEachMoneyForm)
{
    // 100.125 and 0.375 are exact in binary, so both are true ties and go to the even cent: 100.12
    // and 0.38. The short money form drops the cents only if the value was whole before rounding:
    // 1234567 loses them, 1234.999 becomes `1 235.00`. What is not finite is written as zero.
    const struct {
        double value;
        const char *cents, *grouped, *money;
    } cases[] = {
        {100.125, "100.12", "100.12", "100.12"},
        {0.375, "0.38", "0.38", "0.38"},
        {1234.5, "1234.50", "1 234.50", "1 234.50"},
        {1234.999, "1235.00", "1 235.00", "1 235.00"},
        {1234567, "1234567.00", "1 234 567.00", "1 234 567"},
        {-150000, "-150000.00", "-150 000.00", "-150 000"},
        {-0.0, "0.00", "0.00", "0"},
        {std::numeric_limits<double>::infinity(), "0.00", "0.00", "0"},
        {-std::numeric_limits<double>::infinity(), "0.00", "0.00", "0"},
        {std::nan(""), "0.00", "0.00", "0"},
    };
    for (const auto& [value, cents, grouped, money] : cases) {
        EXPECT_EQ(format_cents(value), cents);
        EXPECT_EQ(format_grouped(value), grouped);
        EXPECT_EQ(format_money(value), money);
    }
}

TEST(Numbers, RoundingLeavesNoResidueAndNoMinusZero)
{
    const double residue = 3 * 33.3 - 99.9;
    ASSERT_LT(residue, 0);
    EXPECT_EQ(round_to_cents(residue), 0);
    // Needed as well, because `-0.0 == 0` holds and the line above would let a minus zero through.
    EXPECT_FALSE(std::signbit(round_to_cents(residue)));
    EXPECT_EQ(without_residue(residue), 0);
    EXPECT_EQ(without_residue(-0.01), -0.01);
}

TEST(Sums, HaveNoValueOnceBeyondTheLargestNumber)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The largest double is about 1.797e308. The case with 1.7e308 twice would reach 3.4e308 if
    // the positive amounts were gathered first, yet its sum fits and is expected. Two of the
    // largest pass the limit, and taking one away again does not bring the value back. An empty
    // sum is 0.
    const struct {
        std::initializer_list<double> amounts;
        std::optional<double> value;
    } cases[] = {
        {{}, 0},
        {{150, 12.5, -2.5}, 160},
        {{kLargest}, kLargest},
        {{kLargest, -kLargest}, 0},
        {{1.7e308, -1.7e308, 1.7e308}, 1.7e308},
        {{kLargest, kLargest}, std::nullopt},
        {{kLargest, kLargest, -kLargest}, std::nullopt},
        {{-kLargest, -kLargest}, std::nullopt},
        {{kInfinity, -kInfinity}, std::nullopt},
        {{1, kInfinity}, std::nullopt},
        {{std::nan(""), 1}, std::nullopt},
    };
    for (const auto& [amounts, value] : cases) {
        Sum added;
        for (const double amount : amounts)
            added += amount;
        EXPECT_EQ(added.value(), value) << ::testing::PrintToString(std::vector(amounts));
        EXPECT_EQ(Sum(amounts).value(), value);
    }

    const Sum beyond{kLargest, kLargest};
    EXPECT_EQ((Sum{kLargest} + Sum{kLargest}).value(), std::nullopt);
    EXPECT_EQ((Sum{kLargest} - Sum{-kLargest}).value(), std::nullopt);
    EXPECT_EQ((Sum{kLargest} - Sum{kLargest}).value(), 0);
    EXPECT_EQ((beyond - beyond).value(), std::nullopt);
    EXPECT_EQ((Sum{7} - beyond).value(), std::nullopt);
}

TEST(Json, WritesTheStoredFormByteForByte)
{
    // Text outside ASCII is escaped in UTF-16 units, so the tooth, U+1F9B7, becomes the pair
    // `d83e`, `ddb7`; a slash stays as it is.
    EXPECT_EQ(json::text("a\"\\\n/\x01Я🦷"), R"("a\"\\\n/\u0001\u042f\ud83e\uddb7")");
    EXPECT_EQ(json::array({json::real(150), json::real(0.1), json::real(0.00001), json::real(1e16)}),
              "[150.0, 0.1, 1e-05, 1e+16]");
    EXPECT_EQ(distribution_to_json({{"A", "P", "02", 150}}),
              R"([{"tech": "A", "proc": "P", "qty": "02", "price": 150.0}])");
    EXPECT_EQ(distribution_to_json({}), "");
    EXPECT_EQ(shade_record({.body = "A2", .transparency = true}, Ukrainian),
              R"({"body": "A2", "transparency": "\u0422\u0430\u043a"})");
    EXPECT_EQ(shade_record({}, English), "");
}

TEST(Teeth, KeepTheirOrderThroughTheStoredForm)
{
    // An order that `QJsonObject` would not preserve, as it sorts its keys.
    const QString stored = R"({"9": "Ck", "10": "C", "1": "??"})";
    TeethDict teeth = TeethDict::from_json(stored);
    EXPECT_EQ(teeth.to_json(), stored);

    // An existing key keeps its place and takes the new value; a new one goes to the end.
    teeth.merge({{10, "In"}, {2, "i"}});
    teeth.unmark(1);
    EXPECT_EQ(teeth.to_json(), R"({"9": "Ck", "10": "In", "2": "i"})");
    EXPECT_EQ(TeethDict::from_json("[11]").to_json(), "{}");

    // A key that also stands, quoted, inside an earlier value keeps its own place.
    EXPECT_EQ(TeethDict::from_json(R"({"5": "a\"1", "7": "b", "1": "C"})").to_json(),
              R"({"5": "a\"1", "7": "b", "1": "C"})");
    // Keys are trimmed, and a value that is not a text is written out as one.
    EXPECT_EQ(TeethDict::from_json(R"({"3": 9, " 9": true})").to_json(), R"({"3": "9", "9": "true"})");
}

TEST(Shades, AreShownInTheReadersLanguage)
{
    // The stored order differs from the shown one, the empty part is left out, and the Ukrainian
    // yes is understood though English is asked for.
    const QString record = R"({"transparency": "Так", "incisal": "", "cervical": "A2", "body": "A3"})";
    EXPECT_EQ(format_shade_i18n(record, English), "Cervical: A2 | Body: A3 | Transparency: Yes");
    EXPECT_EQ(format_shade_i18n(R"({"transparency": "No"})", Ukrainian), "Прозорість: Ні");
    for (const char* free_text : {"", "A2", "12", "[1]"})
        EXPECT_EQ(format_shade_i18n(free_text, English), free_text);

    const Shade shade{.cervical = "A2", .body = "A3", .transparency = true};
    EXPECT_EQ(parse_shade(record, English), shade);
    EXPECT_EQ(parse_shade(format_shade_i18n(record, Ukrainian), Ukrainian), shade);
    // As the earlier reader took them: a zero or false is no code, a number is written shortest, a text
    // keeps the U+FEFF that begins it.
    EXPECT_EQ(parse_shade(R"({"cervical": "\ufeffA1", "body": false, "incisal": 2.0, "transparency": 0.0})",
                          English),
              (Shade{.cervical = QStringLiteral("\uFEFFA1"), .incisal = "2"}));
}

TEST(Distribution, ReadsBackFromBothStoredForms)
{
    // The first process has brackets of its own, which the reader must not take for the end of the
    // entry. The quantity is a text, so `02` keeps its zero, and a price of 0 is not written.
    const Distribution rows{{"Анна", "Каркас (Zr)", "02", 12.5}, {"Ivan", "Glaze", "1", 0}};
    EXPECT_EQ(format_technician_text(rows), "Анна (Каркас (Zr) x02 @12.5) + Ivan (Glaze x1)");
    EXPECT_EQ(parse_technician_text(format_technician_text(rows)), rows);
    EXPECT_EQ(distribution_from_json(distribution_to_json(rows)), rows);

    EXPECT_EQ(
        distribution_from_json(
            R"([{"tech": "A", "proc": "P", "qty": 2}, {"tech": "\ufeffB", "proc": null, "qty": 2.0, "price": "1e1"}])"),
        (Distribution{{"A", "P", "2"}, {QStringLiteral("\uFEFFB"), "", "2", 10}}));
    EXPECT_EQ(distribution_from_json("[1]"), Distribution());
    // A bare name stands for the whole invoice, once, unless the caller asks to skip it.
    EXPECT_EQ(parse_technician_text(" Ivan "), (Distribution{{"Ivan", "Повний інвойс", "1"}}));
    EXPECT_EQ(parse_technician_text("Ivan", BareName::Skip), Distribution());
    EXPECT_EQ(parse_technician_text(" N/A "), Distribution());
}

TEST(Dates, FollowTheNumberingAndTheLanguage)
{
    const Preferences fdi{.language = Ukrainian, .tooth_system = ToothSystem::Fdi};
    // The tooth numbering decides the form: without FDI the date is written the American way even
    // for a Ukrainian reader.
    EXPECT_EQ(display_stored_date("2026-03-05 10:30", {.language = Ukrainian}), "Mar 05, 2026");
    EXPECT_EQ(display_stored_date("2026-03-05", fdi), "05 бер 2026");
    EXPECT_EQ(display_stored_date("2026/03/05 10:30", fdi), "2026/03/05");

    for (const char* text : {"05.03.2025", " 5.3.2025 ", "2025-03-05 10:30"})
        EXPECT_EQ(format_stage_date(parse_stage_date(text)), "05.03.2025") << text;
    // Besides the empty text: a wrong separator, a day that February lacks, a two-digit year and a
    // signed one.
    for (const char* text : {"", "05/03/2025", "31.02.2025", "05.03.25", "1.1.-001"})
        EXPECT_FALSE(parse_stage_date(text).isValid()) << text;
}

} // namespace
