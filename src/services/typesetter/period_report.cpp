/*
 * Lays out a report of the invoices it is given: letterhead and details, list, totals, payment
 * block and QR picture. `generate_report` runs these blocks in print order on one `PageWriter`, so
 * the order of its calls is the order on the page. Whether the list needs an adjustment column is
 * settled before its first row, because header and rows share the columns. The file is written
 * last, by `save`.
 */
#include "config/config.h"
#include "records/numbers.h"
#include "records/sum.h"
#include "typesetter/blocks.h"

#include <algorithm>
#include <cmath>

namespace typesetter {
namespace {

using records::StoredInvoice;

constexpr auto kUnnamedLaboratory = "KESTREL CERAMICS";
constexpr QColor kPaidGreen(0, 128, 0);
constexpr QColor kDebtRed(200, 0, 0);

/// The payment block and the QR picture start a new page rather than begin lower than this.
constexpr double kReportClosingStart = 230;

// The filter serves as a label here and drops no invoice. `All` shares the final return with any
// value that matches no case.
QString filter_label_key(records::PaymentFilter filter)
{
    switch (filter) {
    case records::PaymentFilter::Paid:
        return "paid_stat";
    case records::PaymentFilter::Unpaid:
        return "debt_stat";
    case records::PaymentFilter::Discount:
        return "discount_stat";
    case records::PaymentFilter::Surcharge:
        return "surcharge_stat";
    case records::PaymentFilter::All:
        break;
    }
    return "all_stat";
}

/// From the earliest invoice to the latest; the requested period when their dates do not tell.
records::Period covered_period(const PeriodReport& report)
{
    QList<QDate> actual_dates;
    for (const StoredInvoice& invoice : report.invoices)
        actual_dates << records::parse_stored_date(invoice.date);
    // One invoice whose date parses to the invalid `QDate()` is enough to fall back to the
    // requested period. The empty list must be caught here too, since `minmax` needs at least one
    // element.
    if (actual_dates.isEmpty() || actual_dates.contains(QDate()))
        return report.period;

    const auto [earliest, latest] = std::ranges::minmax(actual_dates);
    return {earliest, latest};
}

Lines report_details(const PeriodReport& report, const records::Preferences& preferences)
{
    const i18n::Translator t{preferences.language};
    // An invalid date prints as "N/A", so a period with an open end still gives a complete line.
    const auto day = [&](QDate date) {
        return date.isValid() ? records::format_date_for_display(date, preferences) : "N/A";
    };
    const auto detail = [&](const QString& label_key, const QString& value) {
        return Line{t(label_key) + ": " + value, regular(10), 6};
    };

    const records::Period period = covered_period(report);
    return {
        {t("report_details"), bold(11), 6},
        detail("period", day(period.start) + " - " + day(period.end)),
        detail("status_filter", t(filter_label_key(report.current_payment_filter)).toUpper()),
        detail("total_invoices", QString::number(report.invoices.size())),
        detail("generated_at", day(config::now().date())),
    };
}

void write_list_title(PageWriter& page, const i18n::Translator& t)
{
    const Line title{t("detailed_invoice_list"), bold(14), 10};
    page.skip(10);
    page.write_text(kTextArea, title, Align::Centre);
    page.draw_rule(centred_on_page(page.text_width(title.text, title.style)), kBorderGrey);
    page.skip(5);
}

/// The columns of the invoice list. Without the adjustments, the two names share that room.
struct ListColumns {
    // Must stay the first member: the defaults below are computed in order of declaration and read
    // it. The widths are 25, 30, 40, 40, 30 and 25 with adjustments, and 25, 30, 55, 55, 0 and 25
    // without; both add up to 190.
    bool has_any_discounts = false;
    Column date{10, 25};
    Column number = date.next(30);
    Column doctor = number.next(has_any_discounts ? 40 : 55);
    Column patient = doctor.next(doctor.width);
    Column adjustment = patient.next(has_any_discounts ? 30 : 0);
    Column total = adjustment.next(25);
};

// Runs before the first row and again after a page break. The optional title goes in just before
// the total, as its cell does in `write_list_row`.
void write_list_header(PageWriter& page, const ListColumns& columns, const i18n::Translator& t)
{
    QList<ColumnTitle> titles{
        {columns.date, t("date")},
        {columns.number, t("inv_no")},
        {columns.doctor, t("doctor")},
        {columns.patient, t("patient")},
    };
    if (columns.has_any_discounts)
        titles.append({columns.adjustment, t("table_discount")});
    titles.append({columns.total, t("total")});
    write_table_header(page, titles, bold(10), 10, grey(235));
}

Line list_line(const QString& text, QColor color = kBlack)
{
    return {text, regular(10, color), 5};
}

// A discount of 50 prints as "- " and the amount; one of -50 is a surcharge, negated to print as
// "+ " and the same amount. Zero gets a centred dash, so the row keeps a cell for the column.
Cell adjustment_cell(Column column, double discount, const Frame& frame)
{
    if (discount > 0)
        return {column, {list_line("- " + format_pdf_amount(discount), kDiscountRed)}, Align::Right, frame};
    if (discount < 0)
        return {
            column, {list_line("+ " + format_pdf_amount(-discount), kSurchargeGreen)}, Align::Right, frame};
    return {column, {list_line("-")}, Align::Centre, frame};
}

void write_list_row(PageWriter& page, const ListColumns& columns, const StoredInvoice& invoice,
                    const Frame& frame, const records::Preferences& preferences)
{
    const Lines doctor = page.wrap(list_line(invoice.doctor), columns.doctor.width);
    const Lines patient = page.wrap(list_line(invoice.patient), columns.patient.width);
    const Line total = list_line(format_pdf_amount(invoice.total), invoice.paid ? kPaidGreen : kDebtRed);
    Row row{
        {columns.date, {list_line(format_pdf_date(invoice.date, preferences))}, Align::Centre, frame},
        {columns.number, {list_line(invoice.invoice_num)}, Align::Centre, frame},
        {columns.doctor, doctor, Align::Left, frame},
        {columns.patient, patient, Align::Left, frame},
    };
    if (columns.has_any_discounts)
        row.append(adjustment_cell(columns.adjustment, printable_adjustment(invoice.discount), frame));
    row.append({columns.total, {total}, Align::Right, frame});

    // The longer name sets the height: three lines for the doctor and one for the patient give 8 *
    // 3 = 24. Room for the whole row is requested before any of it is drawn, and a new page
    // repeats the column titles first.
    const double height = 8 * static_cast<double>(std::max(doctor.size(), patient.size()));
    if (page.make_room(height, kTableFoot))
        write_list_header(page, columns, {preferences.language});
    page.write_row(row, height);
}

void write_invoice_list(PageWriter& page, const QList<StoredInvoice>& invoices,
                        const records::Preferences& preferences)
{
    // Uses the same `printable_adjustment` as the cells and the totals, so they agree on what
    // counts as zero.
    const auto is_adjusted = [](const StoredInvoice& invoice) {
        return printable_adjustment(invoice.discount) != 0;
    };
    const ListColumns columns{.has_any_discounts = std::ranges::any_of(invoices, is_adjusted)};

    write_list_header(page, columns, {preferences.language});
    for (qsizetype index = 0; index < invoices.size(); ++index)
        write_list_row(page, columns, invoices[index], zebra_frame(index, grey(248)), preferences);
}

void write_report_totals(PageWriter& page, const PeriodReport& report, const i18n::Translator& t)
{
    // Discounts and surcharges offset each other in one sum, while an invoice's total goes to the
    // paid or the debt sum by its `paid` flag.
    records::Sum total_discounts;
    records::Sum total_paid;
    records::Sum total_debt;
    for (const StoredInvoice& invoice : report.invoices) {
        total_discounts += printable_adjustment(invoice.discount);
        (invoice.paid ? total_paid : total_debt) += invoice.total;
    }

    // A sum beyond the largest number is no amount, which refuses the report.
    const auto amount = [](const records::Sum& sum) { return sum.value().value_or(NAN); };
    const auto money = [&](double value) { return format_pdf_money(report.currency, value); };
    const auto write = [&](const QString& label_key, const QString& text, QColor color) {
        write_sum(page, t(label_key), {text, bold(10, color), 8}, Align::Right);
    };

    page.skip(5);
    // Adjustments of 50 and -80 net to -30, printed as a surcharge of 30; 80 and -50 net to a
    // discount of 30. A net of zero prints no line.
    const double net = records::without_residue(amount(total_discounts));
    if (net < 0)
        write("total_surcharges_label", '+' + money(-net), kSurchargeGreen);
    else if (net != 0) // NaN too, whose money refuses the report
        write("total_discounts_label", '-' + money(net), kDiscountRed);
    write("total_paid_label", money(amount(total_paid)), kPaidGreen);
    write("total_debt_label", money(amount(total_debt)), kDebtRed);
    page.draw_rule({130, 70}, kBlack, 1);
    page.skip(3);
    // Adds the sums themselves, not the printed amounts, so a combined total that is too large is
    // refused even when both parts are finite.
    write_grand_total(page, money(amount(total_paid + total_debt)), {kBlack, QColor(230, 240, 255)}, t);
}

} // namespace

records::Document PDFInvoice::generate_report(const QString& output_path, const records::LabProfile& my_info,
                                              const PeriodReport& report)
{
    const i18n::Translator t{my_info.preferences.language};
    // The fallback name goes into a copy used for the letterhead; `write_payment` gets the profile
    // unchanged.
    records::LabProfile named = my_info;
    if (named.name.isEmpty())
        named.name = kUnnamedLaboratory;

    PageWriter page(t("report_title"));
    write_title(page, t("report_title"));
    write_letterhead(page, laboratory_lines(named, grey(50)), report_details(report, my_info.preferences));
    write_list_title(page, t);
    write_invoice_list(page, report.invoices, my_info.preferences);
    write_report_totals(page, report, t);
    write_payment(page, my_info, kReportClosingStart);
    draw_qr_picture(page, kReportClosingStart, 2);
    return page.save(output_path);
}

} // namespace typesetter
