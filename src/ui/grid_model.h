#pragma once

#include "records/table.h"
#include "ui/list_model.h"
#include "ui/view_model.h"

#include <QMap>

namespace ui {

/// The rows of an `EditableGrid`: a name, a price and any further texts, after a number that is the row's
/// position. Rows are only ever appended.
class GridModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view-model")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int column_count READ column_count CONSTANT)

public:
    /// Which rows are worth storing.
    enum class Keep { Filled, Named };

    GridModel(Page& page, int column_count);

    QAbstractItemModel* rows() { return &rows_; }
    int column_count() const { return column_count_; }

    /// Starts over with these rows and an empty one. Cells beyond the last column stay with their row,
    /// unseen.
    void load(const QList<records::Table::Row>& stored);

    /// By position. A cell that was not edited keeps its stored value. Throws for a price that is no number.
    QMap<int, records::Table::Row> rows_to_save(Keep keep) const;

    Q_INVOKABLE void set_text(int row, int column, const QString& text);
    Q_INVOKABLE void add_new_row();

    Q_INVOKABLE bool is_paste_key(int key, int modifiers, quint32 native_scan_code) const;

    /// Spreads a block copied from a spreadsheet from a name cell downwards. False when this is no such
    /// paste.
    Q_INVOKABLE bool handle_paste(int row, int column);

private:
    struct Row {
        records::Table::Row stored; ///< Empty for a new row.
        QMap<int, QString> edits;   ///< By column, where the text differs from the stored cell's.
    };

    QStringList texts_of(const Row& row) const;
    bool is_kept(const Row& row, Keep keep) const;
    records::Cell typed_cell(int row, int column) const;

    int column_count_;
    ListModel<Row> rows_{{"texts", [this](const Row& row) { return texts_of(row); }}};
};

} // namespace ui
