#pragma once

#include "records/json.h"

namespace strongbox {

/// A file with one JSON object, of which the members that are not set keep their order and their values.
/// A file that is missing, unreadable or holds anything else counts as an empty object.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    /// Empty when the member is missing or is no text.
    QString text(const QString& key) const;

    void set_text(const QString& key, const QString& value);

    /// Throws `platform::Error`, and then the file is as it was.
    void save() const;

private:
    QString path_;
    QList<records::json::Member> members_;
};

} // namespace strongbox
