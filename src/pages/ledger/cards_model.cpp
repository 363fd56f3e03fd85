#include "ledger/cards_model.h"

#include "records/numbers.h"

namespace ledger {

void CardsModel::show(const Totals& totals)
{
    totals_ = totals;
    loaded_ = true;
    emit changed();
}

QString CardsModel::surcharge() const
{
    return (loaded_ ? "+" : "") + amount_text(totals_.invoices.surcharges);
}

QString CardsModel::total() const
{
    const double income = totals_.invoices.paid + totals_.invoices.unpaid;
    return amount_text(includes_outlays() ? income - totals_.outlays : income);
}

void CardsModel::toggle_include_outlays()
{
    include_outlays_ = !include_outlays_;
    emit changed();
}

QString CardsModel::amount_text(double amount) const
{
    const QString figure = loaded_ ? records::format_money(records::round_to_cents(amount)) : "0.00";
    return page_.preferences().currency + ' ' + figure;
}

} // namespace ledger
