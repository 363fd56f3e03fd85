/*
 * Draws text, frames and pictures into a PDF held in memory and writes it to disk at the end.
 * Callers work in millimetres; conversion to dots happens just before painting. Text goes from
 * `wrap`, which breaks it into lines, through `write_row`, which splits rows between pages, to
 * `draw_row` and `draw_text`. The cursor `y_` ties these steps together: rows, skips and new pages
 * move it, the drawing functions only read it or ignore it. After `save` the painter has ended and
 * nothing more can be drawn.
 */
#include "typesetter/page_writer.h"

#include "platform/error.h"
#include "platform/files.h"
#include "typesetter/fonts.h"

#include <QDir>
#include <QImageReader>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace typesetter {
namespace {

// Fonts come in whole dots only; at this resolution that is every tenth of a point.
constexpr int kDotsPerPoint = 10;
constexpr int kDotsPerInch = 72 * kDotsPerPoint;
// 720 dots to 25.4 mm, about 28.35 dots per millimetre.
constexpr double kDotsPerMm = kDotsPerInch / 25.4;

// `wrap` subtracts it on both sides and `aligned_x` adds it again, so the two have to use the same
// value.
constexpr double kCellPadding = 1;

/// How far the baseline lies below the middle of a line, as a share of the font size.
constexpr double kBaselineDrop = 0.3;

QRectF in_dots(const QRectF& box)
{
    return {box.topLeft() * kDotsPerMm, box.size() * kDotsPerMm};
}

QPen pen_of(const Frame& frame)
{
    // The painter keeps its last pen, so a frame without an outline needs an explicit empty one.
    if (!frame.outline.isValid())
        return Qt::NoPen;
    return {frame.outline, frame.line_width * kDotsPerMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

QString without_control_characters(QString text)
{
    std::ranges::replace_if(
        text, [](QChar c) { return c.category() == QChar::Other_Control; }, QChar(' '));
    return text;
}

double aligned_x(const QRectF& box, double width, Align align)
{
    // For a box from 10 to 60 and a text 20 wide, the left edge is 11, 25 or 39 for left, centre
    // and right. Centred text ignores the padding.
    if (align == Align::Centre)
        return box.center().x() - width / 2;
    return align == Align::Left ? box.left() + kCellPadding : box.right() - kCellPadding - width;
}

double tallest_cell(const Row& row)
{
    double height = 0;
    for (const Cell& cell : row)
        height = std::max(height, height_of(cell.lines));
    return height;
}

/// Moves the lines that fit into `room` out of `row`, into a row of their own.
Row take_head(Row& row, double room)
{
    // Each cell is cut by itself and both parts keep its column and frame. With 12 mm of room and
    // lines of 5 mm, two lines move and the rest stay. Where no line fits, the head has none.
    Row head;
    for (Cell& cell : row) {
        qsizetype count = 0;
        for (double used = 0; count < cell.lines.size() && used + cell.lines[count].height <= room; ++count)
            used += cell.lines[count].height;
        head << cell;
        head.last().lines.resize(count);
        cell.lines.remove(0, count);
    }
    return head;
}

} // namespace

double height_of(const Lines& lines)
{
    return std::accumulate(lines.begin(), lines.end(), 0.0,
                           [](double sum, const Line& line) { return sum + line.height; });
}

QImage read_picture(const QString& path)
{
    QImageReader reader(path);
    // The content decides the format, so a picture with the wrong file extension can still be
    // read.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw platform::Error(QDir::toNativeSeparators(path) + ": " + reader.errorString());
    return picture;
}

PageWriter::PageWriter(const QString& title)
{
    // `pdf_` writes into this buffer, so it must be open before the painter begins.
    buffer_.open(QIODevice::WriteOnly);
    pdf_.setTitle(title);
    pdf_.setCreator("Labrevo");
    pdf_.setResolution(kDotsPerInch);
    // With no margins the origin is the corner of the sheet, from which all the coordinates count.
    pdf_.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()});
    if (!painter_.begin(&pdf_))
        throw platform::Error("Cannot start a PDF document");
    // JPEG would blur a QR code.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
}

void PageWriter::add_page()
{
    pdf_.newPage();
    y_ = kTopMargin;
}

bool PageWriter::make_room(double height, double limit)
{
    // An exact fit stays: 250 + 20 against a limit of 270 starts no page.
    const bool is_short = y_ + height > limit;
    if (is_short)
        add_page();
    return is_short;
}

const PageWriter::Face& PageWriter::face_of(const TextStyle& style)
{
    // The size is cut to whole dots, so 9.37 points become 93, and is at least 1 because a font
    // needs a positive pixel size. Colour and halo do not affect the metrics and are left out of
    // the key.
    const std::pair key(style.is_bold, std::max(1, static_cast<int>(style.points * kDotsPerPoint)));
    if (const auto known = faces_.find(key); known != faces_.end())
        return known->second;

    const QFont font(document_font(key.first, key.second), &pdf_);
    // References into a `std::map` survive later insertions, so a returned face stays valid as
    // long as the writer.
    return faces_.emplace(key, Face{font, QFontMetricsF(font, &pdf_)}).first->second;
}

double PageWriter::text_width(const QString& text, const TextStyle& style)
{
    return face_of(style).metrics.horizontalAdvance(text) / kDotsPerMm;
}

/// How much of the text's beginning fits into `room`; one character at least.
qsizetype PageWriter::fitting_length(const QString& text, const TextStyle& style, double room)
{
    if (text_width(text, style) <= room)
        return text.size();

    // Steps by grapheme, so a letter is not parted from its combining accent. The first one is
    // taken even when it is too wide; otherwise `wrap` would never advance.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype length = characters.toNextBoundary();
    double width = text_width(text.first(length), style);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        width += text_width(text.sliced(length, end - length), style);
        if (width > room)
            break;
        length = end;
    }
    return length;
}

Lines PageWriter::wrap(const Line& text, double width, const QString& indent)
{
    const double room = width - 2 * kCellPadding - text_width(indent, text.style);
    Lines lines;
    // Dropping carriage returns makes a Windows line ending one break. The split has to come
    // before control characters are replaced, which would turn line breaks into blanks.
    for (const QString& paragraph : QString(text.text).remove('\r').split('\n')) {
        QString rest = without_control_characters(paragraph);
        do {
            qsizetype length = fitting_length(rest, text.style, room);
            // The search starts at the first character that did not fit, so a blank right there
            // counts: if 5 characters of "upper crown" fit, the line is "upper". If 8 fit, it goes
            // back to the same blank. The blank itself is dropped.
            const qsizetype blank = length < rest.size() ? rest.lastIndexOf(' ', length) : -1;
            // A blank with only blanks before it would give an empty-looking line, so the word is
            // broken instead.
            const bool breaks_at_blank = blank > 0 && !QStringView(rest).first(blank).trimmed().isEmpty();
            if (breaks_at_blank)
                length = blank;
            lines.append({indent + rest.first(length), text.style, text.height});
            rest.remove(0, breaks_at_blank ? length + 1 : length);
        } while (!rest.isEmpty());
    }
    return lines;
}

void PageWriter::write_row(Row row, double least_height)
{
    double height = std::max(least_height, tallest_cell(row));
    // With the cursor at 267 and three lines of 5 mm, two lines fill the page to 277 and the third
    // goes on at the top of the next. The remainder takes its own height; `least_height` no longer
    // applies.
    while (y_ + height > kBreakLine) {
        const Row head = take_head(row, kBreakLine - y_);
        draw_row(head, tallest_cell(head));
        add_page();
        height = tallest_cell(row);
    }
    draw_row(row, height);
    y_ += height;
}

void PageWriter::draw_row(const Row& row, double height)
{
    // Keeps an empty head at the foot of a page from leaving a flat frame there.
    if (height == 0)
        return;

    for (const auto& [column, lines, align, frame, placement] : row) {
        draw_frame({column.x, y_, column.width, height}, frame);

        const double spare = height - height_of(lines);
        double top = placement == Placement::Middle ? y_ + spare / 2 : y_;
        for (const Line& line : lines) {
            const double extra =
                placement == Placement::Spread ? spare / static_cast<double>(lines.size()) : 0;
            draw_text({column.x, top, column.width, line.height + extra}, line.text, line.style, align);
            top += line.height + extra;
        }
    }
}

void PageWriter::write_text(Column column, const Line& text, Align align)
{
    write_row({{column, wrap(text, column.width), align}});
}

void PageWriter::draw_rule(Column span, QColor color, double offset)
{
    const QRectF rule = in_dots({span.x, y_ + offset, span.width, 0});
    painter_.setPen(pen_of({.outline = color}));
    painter_.drawLine(rule.topLeft(), rule.topRight());
}

void PageWriter::draw_frame(const QRectF& box, const Frame& frame)
{
    if (!frame.outline.isValid() && !frame.fill.isValid())
        return;

    painter_.setPen(pen_of(frame));
    // An empty brush replaces the one left from the last frame, which would otherwise fill this
    // one too.
    painter_.setBrush(frame.fill.isValid() ? QBrush(frame.fill) : QBrush());
    painter_.drawRect(in_dots(box));
}

void PageWriter::draw_picture(const QRectF& box, const QImage& picture)
{
    painter_.drawImage(in_dots(box), picture);
}

void PageWriter::draw_text(const QRectF& box, const QString& text, const TextStyle& style, Align align)
{
    if (text.isEmpty())
        return;

    // Repeated here because texts such as table titles arrive without passing through `wrap`.
    const QString shown = without_control_characters(text);
    TextStyle fitted = style;
    double width = text_width(shown, fitted);
    // The limit is one padding wider than the room `wrap` fills, so small differences in measuring
    // do not shrink a wrapped line. A text 40 mm wide in a box of 30 goes from 10 points to 10 *
    // 28 / 40 = 7.
    if (width > box.width() - kCellPadding) {
        fitted.points *= (box.width() - 2 * kCellPadding) / width;
        // Measured again, since the new size is cut to a tenth of a point and the alignment needs
        // the real width.
        width = text_width(shown, fitted);
    }

    const QFont& font = face_of(fitted).font;
    // The baseline: at 10 points the font is 100 dots high, so it lies 30 dots, about 1 mm, below
    // the middle of the box.
    const QPointF origin(aligned_x(box, width, align) * kDotsPerMm,
                         box.center().y() * kDotsPerMm + kBaselineDrop * font.pixelSize());
    // Half of a stroke falls inside the letters, hence twice the width. It is painted first, so
    // that the text covers the inner half.
    if (style.halo > 0) {
        QPainterPath letters;
        letters.addText(origin, font, shown);
        painter_.strokePath(
            letters, {Qt::white, 2 * style.halo * kDotsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    }
    painter_.setFont(font);
    painter_.setPen(style.color);
    painter_.drawText(origin, shown);
}

records::Document PageWriter::save(const QString& path)
{
    // Ending the painter completes the PDF in the buffer, so this has to come before the data is
    // read.
    if (!painter_.end())
        throw platform::Error("Cannot finish the PDF document");
    platform::write_file(path, buffer_.data());
    return {path, buffer_.data()};
}

} // namespace typesetter
