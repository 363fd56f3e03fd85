/*
 * Lays out the invoice that a client receives, with prices, totals, notes and payment details.
 * `generate` creates one `PageWriter` and passes it from block to block, each starting where the
 * cursor was left, and saves the document at the end. The shared blocks do most of the drawing;
 * the code here adds the column plan, the arithmetic of the totals and the page limits.
 */
#include "typesetter/blocks.h"
#include "typesetter/item_table.h"

namespace typesetter {
namespace {

// A block that would begin lower than this starts a new page.
constexpr double kInvoiceNotesStart = 240;
constexpr double kInvoicePaymentStart = 220;
constexpr double kInvoiceQrStart = 235;

ItemTable priced_item_table(const QString& currency)
{
    // The five columns adjoin and fill the text area exactly, from 10 to 200 mm. Widening one
    // means moving those to its right.
    return {
        .work = {10, 70},
        .qty = {80, 15},
        .teeth = {95, 50},
        .prices = {{.price = {145, 25}, .total = {170, 30}, .currency = currency}},
        .header_height = 10,
        .fill = grey(235),
    };
}

void write_invoice_totals(PageWriter& page, const ClientInvoice& invoice, const i18n::Translator& t)
{
    const auto money = [&](double amount) { return format_pdf_money(invoice.currency, amount); };
    const auto write = [&](const QString& label_key, const QString& amount, QColor color) {
        write_sum(page, t(label_key), {amount, bold(10, color), 8}, Align::Centre, {.outline = kBorderGrey});
    };

    page.skip(5);
    // `total_sum` already includes the adjustment, so the subtotal is worked back from it. A total
    // of 90 with a discount of 10 shows 100, -10 and 90; a total of 115 with -15 shows 100, +15
    // and 115. Without an adjustment only the grand total is printed.
    if (const double discount = printable_adjustment(invoice.discount_amount); discount != 0) {
        write("pdf_subtotal", money(invoice.total_sum + discount), kBlack);
        if (discount > 0)
            write("pdf_discount", '-' + money(discount), kDiscountRed);
        else
            write("pdf_surcharge", '+' + money(-discount), kSurchargeGreen);
    }
    page.skip(2);
    write_grand_total(page, money(invoice.total_sum), {kBorderGrey, QColor(235, 245, 255)}, t);
}

void write_invoice_notes(PageWriter& page, const QString& notes, const i18n::Translator& t)
{
    // Blank notes leave no trace, not even the gap above the heading.
    if (notes.trimmed().isEmpty())
        return;

    page.skip(8);
    page.make_room(0, kInvoiceNotesStart);
    page.write_text(kTextArea, {t("notes_hint").toUpper() + ':', bold(10), 6});
    page.write_text(kTextArea, {notes, regular(9, grey(80)), 5});
}

} // namespace

records::Document PDFInvoice::generate(const QString& output_path, const records::LabProfile& my_info,
                                       const ClientInvoice& invoice)
{
    const i18n::Translator t{my_info.preferences.language};
    // Built once, because a title without a stored number contains the time; the PDF's own title
    // and the printed heading must agree.
    const QString title = invoice_title(invoice.heading, t);

    PageWriter page(title);
    write_title(page, title);
    write_letterhead(page, laboratory_lines(my_info), bill_to_lines(invoice.heading, my_info.preferences));
    page.skip(5);
    write_patient(page, invoice.heading.patient, t);
    write_item_table(page, priced_item_table(invoice.currency), invoice.items, t);
    write_invoice_totals(page, invoice, t);
    write_invoice_notes(page, invoice.notes, t);
    write_payment(page, my_info, kInvoicePaymentStart);
    // Has to stay last, since the cursor does not move below the picture.
    draw_qr_picture(page, kInvoiceQrStart, 4);
    return page.save(output_path);
}

} // namespace typesetter
