/*
 * Composes the sheet that accompanies the work through the laboratory: title, letterhead, tooth
 * chart, patient, items, distribution and a ruled area. The blocks share the cursor of one
 * `PageWriter`, so they must run from top to bottom. The chart and the distribution disappear when
 * there is nothing to show in them; the ruled area is printed regardless.
 */
#include "typesetter/blocks.h"
#include "typesetter/item_table.h"
#include "typesetter/tooth_chart.h"

namespace typesetter {
namespace {

constexpr Column kTechnicianColumn{10, 50};
// The three widths, 50, 110 and 30, add up to 190, the same as the item table's 100, 25 and 65.
constexpr Column kProcessColumn = kTechnicianColumn.next(110);
constexpr Column kShareQtyColumn = kProcessColumn.next(30);
constexpr QColor kDistributionFill(225, 235, 245);

/// The ruled area starts a new page rather than begin lower than this.
constexpr double kRuledAreaStart = 250;

ItemTable unpriced_item_table()
{
    return {.work = {10, 100}, .qty = {110, 25}, .teeth = {135, 65}, .header_height = 8, .fill = grey(240)};
}

void write_sheet_title(PageWriter& page, const QString& title, const QString& invoice)
{
    page.write_text(kTextArea, {title, bold(16), 8}, Align::Centre);
    page.write_text(kTextArea, {'(' + invoice + ')', regular(10, grey(120)), 5}, Align::Centre);
    page.draw_rule(kTextArea, kRuleGrey, 2);
    page.skip(6);
}

void write_marked_teeth(PageWriter& page, const QList<records::WorkItem>& items, records::ToothSystem system)
{
    records::TeethDict tech_teeth_data;
    for (const records::WorkItem& item : items)
        tech_teeth_data.merge(item.teeth_dict);
    // Without a marked tooth the chart is left out together with its space.
    if (tech_teeth_data.marks().isEmpty())
        return;

    // Room comes first because it may start a new page, and `page.y()` must be read after that.
    // Drawing the chart does not move the cursor, so the skip of 35 + 7 = 42 carries it past the
    // chart.
    page.make_room(kChartHeight, kBreakLine);
    draw_graphical_formula(page, page.y(), tech_teeth_data, system);
    page.skip(kChartHeight + 7);
}

void write_share(PageWriter& page, const records::DistributionRow& share, const Frame& frame)
{
    const auto line = [](const QString& text) { return Line{text, regular(9), 6}; };
    const Lines tech = page.wrap(line(share.tech), kTechnicianColumn.width, " ");
    const Lines proc = page.wrap(line(share.proc), kProcessColumn.width, " ");

    page.make_room(std::max(height_of(tech), height_of(proc)), kTableFoot);
    page.write_row({
        {kTechnicianColumn, tech, Align::Left, frame, Placement::Spread},
        {kProcessColumn, proc, Align::Left, frame, Placement::Spread},
        {kShareQtyColumn, {line(share.qty)}, Align::Centre, frame},
    });
}

void write_distribution(PageWriter& page, const records::Distribution& shares, const i18n::Translator& t)
{
    // Returns before the heading, so an invoice without shares shows no empty table.
    if (shares.isEmpty())
        return;

    page.skip(6);
    page.write_text(kTextArea, {t("dlg_distribute_title").toUpper(), bold(11), 8}, Align::Centre);
    const QList<ColumnTitle> titles{
        {kTechnicianColumn, t("technician_label")},
        {kProcessColumn, t("col_tech_process")},
        {kShareQtyColumn, t("col_qty_short")},
    };
    write_table_header(page, titles, bold(9), 7, kDistributionFill);
    for (qsizetype index = 0; index < shares.size(); ++index)
        write_share(page, shares[index], zebra_frame(index, kDistributionFill));
}

/// Room for notes by hand.
void write_ruled_area(PageWriter& page, const i18n::Translator& t)
{
    page.skip(10);
    // The height of 0 leaves the start limit to decide. An area begun right at 250 has a heading 8
    // high and its last rule 24 below that, at about 282.
    page.make_room(0, kRuledAreaStart);
    page.write_text(kTextArea, {t("pdf_internal_notes"), bold(10), 8});
    for (const double offset : {8, 16, 24})
        page.draw_rule(kTextArea, kRuleGrey, offset);
}

} // namespace

records::Document PDFInvoice::generate_internal(const QString& output_path,
                                                const records::LabProfile& my_info,
                                                const TechnicianSheet& sheet)
{
    const i18n::Translator t{my_info.preferences.language};
    // Serves both as the document's title and as the printed heading; the number is added only
    // when there is one, as in " #12".
    QString title = t("pdf_internal_title");
    if (!sheet.internal_num.isEmpty())
        title += " #" + sheet.internal_num;

    // The profile is const, so the e-mail is cleared in a copy for the letterhead. The language
    // and tooth system still come from `my_info`.
    records::LabProfile without_email = my_info;
    without_email.email.clear();

    PageWriter page(title);
    write_sheet_title(page, title, invoice_title(sheet.heading, t));
    write_letterhead(page, laboratory_lines(without_email),
                     bill_to_lines(sheet.heading, my_info.preferences));
    page.skip(5);
    write_marked_teeth(page, sheet.items, my_info.preferences.tooth_system);
    page.skip(5);
    write_patient(page, sheet.heading.patient, t);
    write_item_table(page, unpriced_item_table(), sheet.items, t);
    write_distribution(page, sheet.tech_data, t);
    write_ruled_area(page, t);
    return page.save(output_path);
}

} // namespace typesetter
