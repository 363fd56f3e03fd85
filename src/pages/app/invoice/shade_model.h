/*
 * Holds one shade record and what is shown of it. `current_shade_` is the source; `text()` is
 * worded from it on demand, while the zones are a copy that `refresh()` rebuilds. That is why
 * `refresh()` is needed after a change of language as well as after a new record.
 */
#pragma once

#include "ui/list_model.h"
#include "ui/view_model.h"

namespace app {

/// The shade of the next item.
class ShadeModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(bool is_chosen READ is_chosen NOTIFY changed)
    Q_PROPERTY(bool is_expanded MEMBER is_expanded_ NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* zones READ zones CONSTANT)

public:
    explicit ShadeModel(ui::Page& page);

    bool is_chosen() const { return !current_shade_.isEmpty(); }
    QString text() const;
    QAbstractItemModel* zones() { return &zones_; }

    /// A shade record.
    const QString& current_shade() const { return current_shade_; }
    void set_current_shade(const QString& record);

    /// Words the shade in the language in force.
    void refresh();

    Q_INVOKABLE void open_shade_dialog();
    // Goes through the setter, so the zones are emptied and `changed()` is emitted too.
    Q_INVOKABLE void clear_shade() { set_current_shade({}); }
    Q_INVOKABLE void toggle_shade_view();

signals:
    void changed();

private:
    // One labelled piece of the worded shade, already in the display language.
    struct Zone {
        QString label;
        QString value;
    };

    QString current_shade_;
    // Concerns the view alone; a new or cleared shade leaves it as it is.
    bool is_expanded_ = false;
    ui::ListModel<Zone> zones_{{"label", &Zone::label}, {"value", &Zone::value}};
};

} // namespace app
