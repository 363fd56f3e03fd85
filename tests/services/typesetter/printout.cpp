/*
 * Turns a PDF into values that tests can compare, by running command-line tools on it. The
 * constructor has qpdf check the file and then collects the words with their boxes from pdftotext.
 * text() and the colour queries read the file again when called, so it must still be in place by
 * then.
 */
#include "printout.h"

#include "support/pdf.h"

#include <QXmlStreamReader>

Printout::Printout(const QString& path)
    : path_(path)
{
    support::output_of("qpdf", {"--check", path});

    QXmlStreamReader xml(support::output_of("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}));
    // PDF lengths are points, 72 to the inch, so 72 points become 25.4 mm. The attributes are
    // those of the element the reader stands on.
    const auto mm = [&xml](const char* name) { return xml.attributes().value(name).toDouble() * 25.4 / 72; };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page_count_;
        } else if (xml.name() == u"word") {
            // The box must be read before readElementText, which moves the reader on to the end
            // tag and loses the attributes.
            const QRectF box(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            words_.append({xml.readElementText(), page_count_, box});
        }
    }
}

std::string Printout::text() const
{
    return support::pdf_text(path_);
}

QList<Printout::Word> Printout::all(const QString& text) const
{
    QList<Word> found = words_;
    found.removeIf([&text](const Word& word) { return word.text != text; });
    return found;
}

Printout::Word Printout::word(const QString& text) const
{
    // A word that is not there gives an empty Word on page 0, which fails a position check instead
    // of reading past the list.
    return all(text).value(0);
}

QImage Printout::render(int page, const QRectF& box) const
{
    // At 254 dots per inch a dot is a tenth of a millimetre.
    const QRect dots = QRectF(box.topLeft() * 10, box.size() * 10).toRect();
    const QString options = QString::asprintf("-r 254 -f %d -l %d -x %d -y %d -W %d -H %d", page, page,
                                              dots.x(), dots.y(), dots.width(), dots.height());
    // The path is added after the split, so blanks in it do not break it into several arguments.
    return QImage::fromData(support::output_of("pdftoppm", options.split(' ') << path_));
}

QColor Printout::color_at(int page, double x, double y) const
{
    // A side of 0.1 mm is one dot at this resolution, so the picture has a single pixel.
    return render(page, {x, y, 0.1, 0.1}).pixelColor(0, 0);
}

QColor Printout::ink_of(const QString& text) const
{
    const Word found = word(text);
    const QImage picture = render(found.page, found.box);
    QColor darkest = Qt::white;
    // Letter edges blend into the paper, so the darkest dot along the middle row is taken as the
    // ink. Without any ink the answer is white.
    for (int x = 0; x < picture.width(); ++x) {
        if (const QColor color = picture.pixelColor(x, picture.height() / 2);
            color.lightness() < darkest.lightness())
            darkest = color;
    }
    return darkest;
}

void PrintTo(const Printout::Word& word, std::ostream* out)
{
    *out << '"' << word.text.toStdString() << "\" on page " << word.page << " at y " << word.box.center().y();
}

void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name().toStdString();
}
