#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace strongbox {

/// A file with one JSON object, of which the members that are not set keep their order and their values.
/// A file that is missing or is no JSON counts as an empty object. Text that is not Unicode is read with
/// U+FFFD in its place.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    /// Empty when the member is missing or is no text.
    QString text(const QString& key) const;

    /// Throws `platform::Error` when the file holds JSON that is no object.
    void set_text(const QString& key, const QString& value);

    /// Throws `platform::Error`, and then the file is as it was; so it does when the file holds JSON that is
    /// no object.
    void save();

    /// A member as it was read or set.
    struct Member {
        QString key;
        QString json;                ///< The value in the stored form.
        std::optional<QString> text; ///< The value, when it is text.
    };

private:
    QList<Member>& changeable_members();

    QString path_;
    std::optional<QList<Member>> members_; ///< None while the file holds JSON that is no object.
};

} // namespace strongbox
