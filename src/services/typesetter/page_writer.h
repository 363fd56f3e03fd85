#pragma once

#include "records/document.h"
#include "typesetter/layout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <map>

namespace typesetter {

double height_of(const Lines& lines);

/// Throws `platform::Error` when the file is no picture.
QImage read_picture(const QString& path);

/// Draws one A4 document in memory, from top to bottom. It starts at the top margin of the first page.
class PageWriter {
public:
    explicit PageWriter(const QString& title);

    /// The cursor: where the next row begins.
    double y() const { return y_; }
    void skip(double height) { y_ += height; }

    void add_page();

    /// Starts a new page when something `height` high would end below `limit`, and tells whether it did.
    bool make_room(double height, double limit);

    double text_width(const QString& text, const TextStyle& style);

    /// Breaks a text into the lines of a cell `width` wide: at its line breaks, at blanks, and inside a word
    /// that is too wide by itself. Empty text gives one empty line. Each line begins with `indent`.
    Lines wrap(const Line& text, double width, const QString& indent = {});

    /// Writes cells side by side at the cursor and moves it below them. The row is as high as its tallest
    /// cell, or `least_height`. Lines that would cross the foot of the page go on at the top of the next.
    void write_row(Row row, double least_height = 0);

    /// A row of one wrapped text.
    void write_text(Column column, const Line& text, Align align = Align::Left);

    /// A horizontal line, `offset` below the cursor.
    void draw_rule(Column span, QColor color, double offset = 0);

    // These draw where they are told, whatever the cursor.
    void draw_frame(const QRectF& box, const Frame& frame);
    void draw_picture(const QRectF& box, const QImage& picture);

    /// A text that is too wide for the box is set smaller, never cut.
    void draw_text(const QRectF& box, const QString& text, const TextStyle& style, Align align);

    /// Ends the document and writes it with `platform::write_file`.
    records::Document save(const QString& path);

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };

    const Face& face_of(const TextStyle& style);
    qsizetype fitting_length(const QString& text, const TextStyle& style, double room);
    void draw_row(const Row& row, double height);

    QBuffer buffer_;
    QPdfWriter pdf_{&buffer_};
    QPainter painter_;
    std::map<std::pair<bool, int>, Face> faces_;
    double y_ = kTopMargin;
};

} // namespace typesetter
