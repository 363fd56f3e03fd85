/*
 * Turns stored invoice and laboratory data into printable text, and writes that text as titles,
 * letterheads, table headers, sums and payment details. The formatting functions return a
 * `QString` or `Lines` and touch no page; the writing ones take a `PageWriter` and start at its
 * cursor. That cursor is the state they share, so the order of the calls is the order on the
 * paper. Rules and pictures do not move it, which is why explicit skips follow the rules.
 */
#include "typesetter/blocks.h"

#include "config/config.h"
#include "platform/error.h"
#include "records/numbers.h"

#include <array>
#include <cmath>

namespace typesetter {
namespace {

constexpr Column kLaboratoryColumn{10, 90};
constexpr Column kDetailsColumn{115, 85};
constexpr Column kSumLabelColumn{110, 50};
constexpr Column kSumAmountColumn = kSumLabelColumn.next(30);
constexpr Column kPaymentColumn{10, 100};

constexpr double kQrWidth = 50;
// Lower than `kBreakLine`, so a picture may reach 13 mm further down the sheet than text.
constexpr double kQrFoot = 290;

/// The payment text is stored as one line; each of these words begins a line of the printed one.
constexpr std::array kPaymentKeywords{
    "SWIFT",  "Receiver", "Account", "Routing",   "Zelle",      "МФО",
    "ЄДРПОУ", "ІПН",      "IBAN",    "Отримувач", "Акціонерне",
};

QString payment_text(const records::LabProfile& lab)
{
    // Without payment details the e-mail address is offered for Zelle.
    if (lab.payment.isEmpty())
        return "Zelle: " + lab.email;

    // Only a keyword with a blank before it is moved, so one that opens the text gets no empty
    // line above it: "Receiver A IBAN B" becomes "Receiver A" and "IBAN B".
    QString text = lab.payment;
    for (const QString word : kPaymentKeywords)
        text.replace(' ' + word, '\n' + word);
    return text;
}

// Imported price lists hold the word "None" where a doctor has no address.
bool names_an_address(const QString& email)
{
    return !email.trimmed().isEmpty() && email.toLower() != "none";
}

Cell letterhead_cell(PageWriter& page, Column column, const Lines& texts)
{
    // Placed at the top, so that both letterhead cells begin level although one has fewer lines.
    Cell cell{.column = column, .placement = Placement::Top};
    for (const Line& text : texts)
        cell.lines << page.wrap(text, column.width);
    return cell;
}

} // namespace

QString invoice_title(const InvoiceHeading& heading, const i18n::Translator& t)
{
    // Without a number, the day, month and time stand in: 5 March, 14:30:00 gives 0503143000. Two
    // calls can therefore differ, and a caller that needs the title twice has to keep the result.
    const QString number =
        heading.inv_num.isEmpty() ? config::now().toString(u"ddMMHHmmss") : heading.inv_num;
    return t("pdf_invoice_upper") + ' ' + number;
}

QString format_pdf_date(const QString& text, const records::Preferences& preferences)
{
    // The stored form is tried first, then month/day/year, so "3/5/2026" is 5 March. Text that
    // fits neither comes back untrimmed.
    QDate date = records::parse_stored_date(text.trimmed());
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), u"M/d/yyyy");
    return date.isValid() ? records::format_date_for_display(date, preferences) : text;
}

QString format_pdf_amount(double amount)
{
    if (!std::isfinite(amount))
        throw platform::Error("An amount is not a number");
    return records::format_grouped(amount);
}

QString format_pdf_money(const QString& currency, double amount)
{
    return currency + ' ' + format_pdf_amount(amount);
}

double printable_adjustment(double adjustment)
{
    // Unlike `format_pdf_amount`, this does not throw on NaN or infinity: the 0 tells the caller
    // that there is no adjustment to print.
    return std::isfinite(adjustment) ? records::without_residue(adjustment) : 0;
}

void write_title(PageWriter& page, const QString& title)
{
    page.write_text(kTextArea, {title, bold(16), 10}, Align::Centre);
    // The rule lies on the cursor, directly below the title. With a one-line title on a fresh page
    // that is 20 mm, and the next block begins at 28 mm.
    page.draw_rule(kTextArea, kRuleGrey);
    page.skip(8);
}

Lines laboratory_lines(const records::LabProfile& lab, QColor contact_color)
{
    const i18n::Translator t{lab.preferences.language};
    const TextStyle contact = regular(10, contact_color);
    Lines lines{
        {lab.name.toUpper(), bold(12), 6},
        {lab.address, contact, 5},
        {t("pdf_phone") + ": " + lab.phone, contact, 5},
    };
    if (!lab.email.isEmpty())
        lines.append({t("pdf_email") + ": " + lab.email, contact, 5});
    return lines;
}

Lines bill_to_lines(const InvoiceHeading& heading, const records::Preferences& preferences)
{
    const i18n::Translator t{preferences.language};
    // An empty date means today, by the clock of `config`.
    const QString date = heading.date_str.isEmpty()
                             ? records::format_date_for_display(config::now().date(), preferences)
                             : format_pdf_date(heading.date_str, preferences);
    Lines lines{
        {t("pdf_bill_to"), bold(11), 6},
        {t("clinic") + ": " + QString(heading.clinic_info.name).replace('_', ' '), regular(10), 6},
        {t("doctor") + ": " + heading.doctor, regular(10), 6},
    };
    if (names_an_address(heading.doctor_email))
        lines.append({"Email: " + heading.doctor_email, regular(10), 5});
    lines.append({t("address") + ": " + heading.clinic_info.address, regular(10), 5});
    lines.append({t("date") + ": " + date, regular(10), 6});

    // Stage dates are printed as they are stored, without `format_pdf_date`; an empty one gets no
    // line.
    const auto add_stage = [&](const QString& label_key, const QString& day) {
        if (!day.isEmpty())
            lines.append({t(label_key) + ": " + day, regular(9, grey(80)), 5});
    };
    add_stage("date_received_hint", heading.stage_dates.received);
    add_stage("date_tryin_hint", heading.stage_dates.tryin);
    add_stage("date_delivered_hint", heading.stage_dates.delivered);
    return lines;
}

void write_letterhead(PageWriter& page, const Lines& laboratory, const Lines& details)
{
    page.write_row({letterhead_cell(page, kLaboratoryColumn, laboratory),
                    letterhead_cell(page, kDetailsColumn, details)});
}

void write_patient(PageWriter& page, const QString& patient, const i18n::Translator& t)
{
    const Line line{(t("patient") + ": " + patient).toUpper(), bold(12), 7};
    page.write_text(kTextArea, line, Align::Centre);

    // The line reaches 10 mm past the name on both sides, up to the width of the text area: a name
    // 60 mm wide gets 80 mm, from 65 to 145.
    const double underline = std::min(page.text_width(line.text, line.style) + 20, kTextArea.width);
    page.draw_rule(centred_on_page(underline), kBorderGrey, 1);
    page.skip(4);
}

void write_table_header(PageWriter& page, const QList<ColumnTitle>& titles, const TextStyle& style,
                        double height, QColor fill)
{
    Row row;
    // Titles are not wrapped. One that is too wide for its column is set smaller by `draw_text`,
    // so the header keeps its height.
    for (const auto& [column, text] : titles)
        row.append({column, {{text, style, height}}, Align::Centre, {kBorderGrey, fill}});
    page.write_row(row);
}

Frame zebra_frame(qsizetype row_index, QColor fill)
{
    // Rows count from 0, so the first one below the filled header stays plain and rows 1, 3, 5 are
    // filled. An invalid colour means no fill.
    return {kBorderGrey, row_index % 2 == 1 ? fill : QColor()};
}

void write_sum(PageWriter& page, const QString& label, const Line& amount, Align align, const Frame& frame)
{
    // The label borrows the amount's style and height to stand level with it; the frame goes round
    // the amount only.
    page.write_row({{kSumLabelColumn, {{label, amount.style, amount.height}}, Align::Right},
                    {kSumAmountColumn, {amount}, align, frame}});
}

void write_grand_total(PageWriter& page, const QString& amount, const Frame& frame, const i18n::Translator& t)
{
    write_sum(page, t("pdf_grand_total"), {amount, bold(12), 10}, Align::Centre, frame);
}

void write_payment(PageWriter& page, const records::LabProfile& lab, double lowest_start)
{
    page.skip(10);
    // A height of 0 tests the cursor alone, after the gap above has been added. With a limit of
    // 220, a cursor that stood at 212 is now at 222 and the block moves to a new page.
    page.make_room(0, lowest_start);
    page.write_text(kPaymentColumn,
                    {i18n::get_t("pdf_payment_method", lab.preferences.language), bold(10), 7});
    page.write_text(kPaymentColumn, {payment_text(lab), regular(9), 5});
    page.skip(2);
}

void draw_qr_picture(PageWriter& page, double lowest_start, double gap)
{
    const auto qr_file = config::get_qr_path();
    if (!qr_file)
        return;

    const QImage picture = read_picture(*qr_file);
    // Scaled to fit a box of 50 by 280 mm with its proportions kept. The 280 mm are what lies
    // between the top margin and `kQrFoot`, so even the tallest picture fits on a fresh page.
    const QSizeF size = QSizeF(picture.size()).scaled(kQrWidth, kQrFoot - kTopMargin, Qt::KeepAspectRatio);
    // The stricter limit wins. For a 50 mm square, a gap of 4 and a start of 235, the picture
    // allows 236, so 235 holds; at a height of 60 mm the limit falls to 226. On a new page the gap
    // is left out.
    if (!page.make_room(0, std::min(lowest_start, kQrFoot - gap - size.height())))
        page.skip(gap);
    // The cursor stays at the picture's top edge, so anything written afterwards would begin
    // beside or over it.
    page.draw_picture({QPointF(kTextArea.x, page.y()), size}, picture);
}

} // namespace typesetter
