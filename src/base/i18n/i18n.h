#pragma once

#include <QHash>
#include <QString>

namespace i18n {

enum class Language { Ukrainian, English };

/// "uk" or "en".
QString language_code(Language language);

/// Every code but "en" stands for Ukrainian.
Language language_from_code(const QString& code);

/// The text of a key, or the key itself when the language has none.
QString get_t(const QString& key, Language lang = Language::Ukrainian);

/// The short name of a month, from 1 to 12.
QString month_name(int month, Language lang);

/// The values of a text's placeholders, by name.
using Placeholders = QHash<QString, QString>;

/// Replaces each "{name}" by its value, in one pass: braces inside a value stay as they are.
QString fill(const QString& text, const Placeholders& values);

/// The texts of one language: `t("ok")`, or `t("import_deleted_table", {{"table", name}})`.
struct Translator {
    Language lang;

    QString operator()(const QString& key, const Placeholders& values = {}) const
    {
        return fill(get_t(key, lang), values);
    }
};

} // namespace i18n
