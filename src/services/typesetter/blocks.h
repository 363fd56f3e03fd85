#pragma once

#include "typesetter/page_writer.h"
#include "typesetter/pdf_invoice.h"

/// The pieces that more than one document has.
namespace typesetter {

inline constexpr QColor kRuleGrey = grey(180);
inline constexpr QColor kBorderGrey = grey(200);
inline constexpr QColor kDiscountRed(200, 0, 0);
inline constexpr QColor kSurchargeGreen(0, 120, 0);

/// A table row that would end lower starts a new page.
inline constexpr double kTableFoot = 270;

/// "INVOICE # 260305143000"
QString invoice_title(const InvoiceHeading& heading, const i18n::Translator& t);

/// A stored or a month-first date in its display form; any other text as it is.
QString format_pdf_date(const QString& text, const records::Preferences& preferences);

/// "1 234.50". Throws `platform::Error` when the amount is no number.
QString format_pdf_amount(double amount);

/// "$ 1 234.50"
QString format_pdf_money(const QString& currency, double amount);

/// A stored discount or surcharge, or 0 when it is no number or less than half a cent.
double printable_adjustment(double adjustment);

/// The centred title, and the rule across the page below it.
void write_title(PageWriter& page, const QString& title);

/// The laboratory's name, address, phone and, when it has one, e-mail address.
Lines laboratory_lines(const records::LabProfile& lab, QColor contact_color = kBlack);

/// The clinic, the doctor and the dates of an invoice.
Lines bill_to_lines(const InvoiceHeading& heading, const records::Preferences& preferences);

/// The laboratory beside the details of the document; the cursor ends below the longer of the two.
void write_letterhead(PageWriter& page, const Lines& laboratory, const Lines& details);

/// The patient's name, centred and underlined.
void write_patient(PageWriter& page, const QString& patient, const i18n::Translator& t);

struct ColumnTitle {
    Column column;
    QString text;
};

void write_table_header(PageWriter& page, const QList<ColumnTitle>& titles, const TextStyle& style,
                        double height, QColor fill);

/// The frame of a table's row; every second one is filled.
Frame zebra_frame(qsizetype row_index, QColor fill);

/// A label and its amount, as a line of the totals.
void write_sum(PageWriter& page, const QString& label, const Line& amount, Align align,
               const Frame& frame = {});

void write_grand_total(PageWriter& page, const QString& amount, const Frame& frame,
                       const i18n::Translator& t);

/// How the laboratory is paid; on a new page when it would begin below `lowest_start`.
void write_payment(PageWriter& page, const records::LabProfile& lab, double lowest_start);

/// The laboratory's QR picture when it has one, `gap` below the cursor; on a new page when the cursor is
/// below `lowest_start` or the picture does not fit.
void draw_qr_picture(PageWriter& page, double lowest_start, double gap);

} // namespace typesetter
