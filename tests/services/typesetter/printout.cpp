#include "printout.h"

#include "support/pdf.h"

#include <QImage>
#include <QXmlStreamReader>

Printout::Printout(const QString& path)
    : path_(path)
{
    support::output_of("qpdf", {"--check", path});

    QXmlStreamReader xml(support::output_of("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}));
    const auto mm = [&xml](const char* name) { return xml.attributes().value(name).toDouble() * 25.4 / 72; };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page_count_;
        } else if (xml.name() == u"word") {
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
    return all(text).value(0);
}

QColor Printout::color_at(int page, double x, double y) const
{
    // At 254 dots per inch a dot is a tenth of a millimetre.
    const QString command =
        QString("-r 254 -f %1 -l %1 -x %2 -y %3 -W 1 -H 1").arg(page).arg(qRound(x * 10)).arg(qRound(y * 10));
    return QImage::fromData(support::output_of("pdftoppm", command.split(' ') << path_)).pixelColor(0, 0);
}

void PrintTo(const Printout::Word& word, std::ostream* out)
{
    *out << '"' << word.text.toStdString() << "\" on page " << word.page << " at y " << word.box.center().y();
}

void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name().toStdString();
}
