/*
 * Writes the work items of an invoice as a framed table, with or without prices.
 * `write_item_table` writes the header, then hands each item to `write_item`, which wraps the
 * texts, works out the row's height, makes room for it and writes it. Whether `prices` is set
 * decides the last two columns in both places, so header and rows stay aligned.
 */
#include "typesetter/item_table.h"

#include "records/shade.h"
#include "typesetter/blocks.h"

namespace typesetter {
namespace {

constexpr double kItemPadding = 1;

Line item_line(const QString& text)
{
    return {text, regular(10), 6};
}

/// The work's name and, below it, its shade.
Lines work_lines(PageWriter& page, const records::WorkItem& item, double width, const i18n::Translator& t)
{
    // An empty line that draws nothing but counts in `height_of`, which keeps the text off the
    // frame above and below.
    const Line padding{.height = kItemPadding};
    Lines lines{padding};
    lines << page.wrap(item_line(item.name), width, " ");

    // A shade from before the records existed may begin with a palette, which the fonts do not have.
    const QString shade = records::format_shade_i18n(item.shade, t.lang).remove("🎨").trimmed();
    if (!shade.isEmpty())
        lines << page.wrap({t("pdf_shade") + ": " + shade, regular(8, grey(100)), 5}, width, "  ");
    return lines << padding;
}

void write_item(PageWriter& page, const ItemTable& table, const records::WorkItem& item, const Frame& frame,
                const i18n::Translator& t)
{
    // Wrapped before the row is built, because the height below is measured from the same lines.
    const Lines work = work_lines(page, item, table.work.width, t);
    const Lines teeth = page.wrap(item_line(item.teeth), table.teeth.width);
    Row row{
        {table.work, work, Align::Left, frame, Placement::Top},
        {table.qty, {item_line(QString::number(item.qty))}, Align::Centre, frame},
        {table.teeth, teeth, Align::Centre, frame},
    };
    if (const auto& prices = table.prices) {
        row.append({prices->price,
                    {item_line(format_pdf_money(prices->currency, item.price))},
                    Align::Centre,
                    frame});
        row.append({prices->total,
                    {item_line(format_pdf_money(prices->currency, item.total))},
                    Align::Centre,
                    frame});
    }

    // The work lines bring their own padding, the teeth do not. A name of one line with a shade of
    // one line needs 1 + 6 + 5 + 1 = 13 mm; three lines of teeth need 18 + 2 = 20, so the row is
    // 20 mm high.
    const double height = std::max(height_of(work), height_of(teeth) + 2 * kItemPadding);
    // Moves the whole row to a new page before anything of it is drawn. Without this, `write_row`
    // would split it at the foot of the page; that still happens to a row higher than a page.
    page.make_room(height, kTableFoot);
    page.write_row(row, height);
}

} // namespace

void write_item_table(PageWriter& page, const ItemTable& table, const QList<records::WorkItem>& items,
                      const i18n::Translator& t)
{
    // The order must match that of the cells in `write_item`.
    QList<ColumnTitle> titles{
        {table.work, t("col_work")},
        {table.qty, t("pdf_units")},
        {table.teeth, t("pdf_teeth")},
    };
    if (table.prices)
        titles.append({{table.prices->price, t("col_price")}, {table.prices->total, t("total")}});
    write_table_header(page, titles, bold(10), table.header_height, table.fill);

    // The index runs on across pages, so the stripes do not start anew after a page break.
    for (qsizetype index = 0; index < items.size(); ++index)
        write_item(page, table, items[index], zebra_frame(index, table.fill), t);
}

} // namespace typesetter
