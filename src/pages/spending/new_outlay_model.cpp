/*
 * Takes the purpose, amount and day of a new outlay, checks them and stores the record. Input that
 * fails a check shows an error and stays as typed.
 */
#include "spending/new_outlay_model.h"

#include "config/config.h"
#include "daybook/outlays.h"
#include "records/numbers.h"

namespace spending {

NewOutlayModel::NewOutlayModel(ui::Page& page)
    : PanelModel(page)
{
}

QDate NewOutlayModel::date() const
{
    // Asked anew on each call: without a picked day, a panel left open past midnight moves on to
    // the new date.
    return picked_date_.isValid() ? picked_date_ : config::now().date();
}

QString NewOutlayModel::date_text() const
{
    return records::format_date_for_display(date(), page_.preferences());
}

void NewOutlayModel::pick_date()
{
    page_.pick_date(kPickerTag, date(), [this](QDate day) {
        picked_date_ = day;
        emit changed();
    });
}

void NewOutlayModel::add_record()
{
    if (purpose_.isEmpty() || amount_text_.isEmpty())
        return page_.show_error(t("system_error"));
    const auto amount = records::parse_amount(amount_text_);
    if (!amount)
        return show_bad_amount();

    // The values are copied into the task, so later typing does not alter the record being stored.
    store(
        [day = date(), purpose = purpose_, amount = *amount] {
            daybook::add_outlay(day, purpose, amount);
            return true;
        },
        [this](bool) {
            // Only the texts are cleared; a picked day stays for the next record.
            purpose_.clear();
            amount_text_.clear();
            emit changed();
        });
}

} // namespace spending
