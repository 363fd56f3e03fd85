/*
 * Checks, with tables of cases, how pasted blocks and typed prices are read and how stored prices
 * are shown.
 */
#include "support/printers.h"
#include "ui/grid_text.h"

#include <gmock/gmock.h>

namespace {

TEST(GridText, ABlockIsCutIntoNamesAndCleanedPrices)
{
    // A block with no tab gives nothing. In the fourth case the blank line in the middle stays as
    // an empty name, and A gets the price 0, but the last line, C, gets none. In the fifth, blank
    // lines at the start are dropped.
    const std::pair<QString, QList<ui::PastedLine>> cases[] = {
        {"Crown\nBridge\n", {}},
        {" Crown \t1200\r\nМіст\t1\u00a0250,50 грн\tAddress\r\n", {{"Crown", "1200"}, {"Міст", "1250.50"}}},
        {"A\t-40\nB\t1.234,5\nC\tn/a", {{"A", "40"}, {"B", "1.234.5"}, {"C", "0"}}},
        {"A\t\n\nB\nC\t\n", {{"A", "0"}, {""}, {"B"}, {"C"}}},
        {"\n \t\r\n\t350\nB\t1", {{"", "350"}, {"B", "1"}}},
    };
    for (const auto& [clipboard, lines] : cases)
        EXPECT_EQ(ui::pasted_lines(clipboard), lines) << clipboard.toStdString();
}

TEST(GridText, ATypedPriceIsReadAfterCleaning)
{
    // Letters and signs are dropped before reading, so "1e3" gives 13. With nothing left the price
    // is 0, but a rest that is no number, as "1.200,50" with its two separators, gives no value.
    const std::pair<QString, std::optional<double>> cases[] = {
        {"1 200,50", 1200.5}, {"12 грн", 12}, {"-5", 5},        {".5", 0.5}, {"5,", 5},  {"1e3", 13},
        {"abc", 0},           {"", 0},        {"1.200,50", {}}, {".", {}},   {"2²", {}}, {"٤٢", 42},
    };
    for (const auto& [text, price] : cases)
        EXPECT_EQ(ui::read_price(text), price) << text.toStdString();
}

TEST(GridText, AStoredPriceIsShownInPlainDecimalsThatReadBack)
{
    const std::pair<records::Cell, QString> cases[] = {
        {150.0, "150"},           {12.5, "12.5"},     {0.00005, "0.00005"}, {1e16, "10000000000000000"},
        {1.25e-7, "0.000000125"}, {" 12.50", "12.5"}, {"12,5", "12,5"},     {{}, ""},
    };
    for (const auto& [stored, text] : cases) {
        EXPECT_EQ(ui::price_text(stored), text);
        if (const auto* number = std::get_if<double>(&stored)) {
            EXPECT_EQ(ui::read_price(text), *number) << text.toStdString();
        }
    }
}

} // namespace
