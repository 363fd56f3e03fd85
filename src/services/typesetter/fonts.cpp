/*
 * Loads the two font files on first use and builds fonts of a given size in dots from their
 * families.
 */
#include "typesetter/fonts.h"

#include "config/config.h"
#include "platform/error.h"

#include <QFontDatabase>

namespace typesetter {
namespace {

QString register_family(const QString& path)
{
    // A file that cannot be loaded gives the id -1, for which Qt returns no families; the check
    // below catches both cases.
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty())
        throw platform::Error("Cannot read the font " + path);
    return families.first();
}

} // namespace

QFont document_font(bool is_bold, int pixel_size)
{
    // Registered once per process. If registering throws, the static stays unset and the next call
    // tries again.
    static const QString regular_family = register_family(config::paths().FONT_REGULAR);
    static const QString bold_family = register_family(config::paths().FONT_BOLD);

    QFont font(is_bold ? bold_family : regular_family);
    font.setBold(is_bold);
    font.setPixelSize(pixel_size);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A ligature would be copied out of the document as one strange character.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace typesetter
