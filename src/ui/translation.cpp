#include "ui/translation.h"

#include <QCoreApplication>

namespace ui {

Translation::Translation(i18n::Language language)
    : language_(language)
{
    QCoreApplication::installTranslator(this);
}

QString Translation::translate(const char* context, const char* key, const char*, int) const
{
    // Qt's own texts come with a context, and are not ours to answer.
    return context ? QString() : i18n::get_t(key, language_);
}

} // namespace ui
