#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace strongbox {

/// A file with one JSON object, of which the members that are not set keep their order and their values.
/// A file that is missing, is no standard JSON, or is larger or deeper than a settings file can be, counts
/// as an empty object.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    /// Empty when the member is missing or is no text.
    QString text(const QString& key) const;

    /// Throws `platform::Error` when the file holds JSON that is no object.
    void set_text(const QString& key, const QString& value);

    /// What `save` writes. Throws `platform::Error` when the file holds JSON that is no object.
    QByteArray content() const;

    /// Throws `platform::Error`, and then the file is as it was; so it does when the file holds JSON that is
    /// no object, or when what it holds would grow too large to be read again.
    void save();

private:
    nlohmann::ordered_json& changeable_object();

    QString path_;
    std::optional<nlohmann::ordered_json> object_; ///< None while the file holds JSON that is no object.
};

} // namespace strongbox
