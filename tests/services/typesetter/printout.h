#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>

#include <gmock/gmock.h>

/// A PDF file that qpdf finds sound, as poppler reads it. Lengths are millimetres; pages count from 1.
class Printout {
public:
    struct Word {
        QString text;
        int page = 0;
        QRectF box;
    };

    explicit Printout(const QString& path);

    std::string text() const;
    int page_count() const { return page_count_; }
    const QList<Word>& words() const { return words_; }

    /// Every place where the word stands.
    QList<Word> all(const QString& text) const;

    /// The first of them.
    Word word(const QString& text) const;

    QColor color_at(int page, double x, double y) const;

    /// The colour that a word is written in.
    QColor ink_of(const QString& text) const;

private:
    QImage render(int page, const QRectF& box) const;

    QString path_;
    int page_count_ = 0;
    QList<Word> words_;
};

void PrintTo(const Printout::Word& word, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);

/// A word whose line has its middle at `y`.
MATCHER_P2(StandsAt, page, y, "")
{
    return arg.page == page && std::abs(arg.box.center().y() - y) < 0.4;
}
