#pragma once

#include "ui/list_model.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui {

struct Option {
    QString key;
    QString text;
};

/// The options of a `Dropdown` and the chosen key. Nothing may be chosen, and the key may be none of the
/// options; it is then shown as it is.
class ChoiceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view-model")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* listed READ listed CONSTANT)
    Q_PROPERTY(int listed_row READ listed_row NOTIFY changed)

public:
    using QObject::QObject;

    const QList<Option>& options() const { return options_; }
    bool offers(const QString& key) const;

    /// The value stays as it is.
    void set_options(QList<Option> options);

    /// Options whose key is their text.
    void set_keys(const QStringList& keys);

    const std::optional<QString>& value() const { return value_; }
    void set_value(std::optional<QString> key);

    /// The value, or empty text when nothing is chosen.
    QString key() const { return value_.value_or(QString()); }

    /// Chooses the first option, or nothing when there is none.
    void choose_first();

    /// What the closed drop-down shows: the chosen option, or what was typed to filter.
    QString text() const;

    /// The options that pass the filter, and the chosen one's row among them, or -1.
    QAbstractItemModel* listed() { return &listed_; }
    int listed_row() const;

    Q_INVOKABLE void pick(int listed_row);

    /// Lists the options that contain `typed`. Only an option typed out in full is chosen by that.
    Q_INVOKABLE void filter(const QString& typed);

signals:
    void changed();

    /// The user chose an option, perhaps the same again. A value set by code never emits this.
    void picked(const QString& key);

private:
    void relist();

    QList<Option> options_;
    std::optional<QString> value_;
    QString typed_;
    ListModel<Option> listed_{{"option_text", &Option::text}};
};

} // namespace ui
