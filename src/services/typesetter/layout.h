#pragma once

#include <QColor>
#include <QList>
#include <QString>

/// What a page is made of. Lengths are millimetres from the top left corner of an A4 sheet.
namespace typesetter {

/// A vertical strip of the page.
struct Column {
    double x = 0;
    double width = 0;

    constexpr double right() const { return x + width; }

    /// The column that adjoins this one on the right.
    constexpr Column next(double next_width) const { return {right(), next_width}; }
};

inline constexpr double kPageWidth = 210;
inline constexpr double kTopMargin = 10;
inline constexpr double kBreakLine = 277; ///< No text is written below it.
inline constexpr Column kTextArea{10, 190};

constexpr Column centred_on_page(double width)
{
    return {(kPageWidth - width) / 2, width};
}

constexpr QColor grey(int level)
{
    return {level, level, level};
}

inline constexpr QColor kBlack = grey(0);

struct TextStyle {
    double points = 10;
    bool is_bold = false;
    QColor color = kBlack;
    double halo = 0; ///< The width of a white rim, which keeps the letters legible on a picture.
};

constexpr TextStyle regular(double points, QColor color = kBlack)
{
    return {points, false, color};
}

constexpr TextStyle bold(double points, QColor color = kBlack)
{
    return {points, true, color};
}

/// One line of text, in the middle of its height.
struct Line {
    QString text;
    TextStyle style;
    double height = 0;
};

using Lines = QList<Line>;

/// The outline and the background of a rectangle; what has no valid colour is not drawn.
struct Frame {
    QColor outline;
    QColor fill;
    double line_width = 0.2;
};

enum class Align { Left, Centre, Right };

/// Where the lines of a cell stand when its row is higher than they are.
enum class Placement { Top, Middle, Spread };

/// The share of one column in a row.
struct Cell {
    Column column;
    Lines lines;
    Align align = Align::Left;
    Frame frame;
    Placement placement = Placement::Middle;
};

using Row = QList<Cell>;

} // namespace typesetter
