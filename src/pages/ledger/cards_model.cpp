#include "ledger/cards_model.h"

#include "records/numbers.h"

namespace ledger {

void CardsModel::show(const Totals& totals)
{
    totals_ = totals;
    loaded_ = true;
    emit changed();
    const records::Sum sums[]{totals.invoices.paid,       totals.invoices.unpaid, totals.invoices.discounts,
                              totals.invoices.surcharges, totals.outlays,         income()};
    if (std::ranges::any_of(sums, [](const records::Sum& sum) { return !sum.value(); }))
        page_.show_error(t("error_amount_too_large"));
}

QString CardsModel::surcharge() const
{
    return (loaded_ ? "+" : "") + amount_text(totals_.invoices.surcharges);
}

QString CardsModel::total() const
{
    return amount_text(includes_outlays() ? income() - totals_.outlays : income());
}

void CardsModel::toggle_include_outlays()
{
    include_outlays_ = !include_outlays_;
    emit changed();
}

records::Sum CardsModel::income() const
{
    return totals_.invoices.paid + totals_.invoices.unpaid;
}

QString CardsModel::amount_text(const records::Sum& amount) const
{
    const auto value = amount.value();
    const QString figure = !loaded_ ? "0.00"
                           : value  ? records::format_money(records::round_to_cents(*value))
                                    : records::kBeyondLargest.toString();
    return page_.preferences().currency + ' ' + figure;
}

} // namespace ledger
