#pragma once

#include "i18n/i18n.h"

#include <optional>

/// A shade record is text: empty, the JSON of a `Shade`, or free text from before that form existed.
namespace records {

/// The shade codes of a tooth's three zones, each possibly empty.
struct Shade {
    QString cervical;
    QString body;
    QString incisal;
    std::optional<bool> transparency;

    bool operator==(const Shade&) const = default;
};

/// The record of a shade, empty when nothing is chosen. Transparency is stored as a word of `language`.
QString shade_record(const Shade& shade, i18n::Language language);

/// Reads a record in its JSON form, or as the display text of `language`.
Shade parse_shade(const QString& record, i18n::Language language);

/// "Cervical: A1 | Body: A2". Free text is shown as it is.
QString format_shade_i18n(const QString& record, i18n::Language language);

} // namespace records
