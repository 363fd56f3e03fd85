#pragma once

#include <QAbstractListModel>

#include <functional>

namespace ui {

/// A list of records for a QML view. Each role is named, and reads a member or a function of the record:
/// `ListModel<Outlay> rows{{"purpose", &Outlay::purpose}, {"amount", amount_text}};`
template <typename Row>
class ListModel : public QAbstractListModel {
public:
    struct Role {
        template <typename Getter>
        Role(const char* name, Getter getter)
            : name(name)
            , read([getter](const Row& row) { return QVariant::fromValue(std::invoke(getter, row)); })
        {
        }

        QByteArray name;
        std::function<QVariant(const Row&)> read;
    };

    ListModel(std::initializer_list<Role> roles)
        : roles_(roles)
    {
    }

    const QList<Row>& rows() const { return rows_; }
    bool has_row(int row) const { return row >= 0 && row < rows_.size(); }

    /// Rows that remain keep their delegates, so the view keeps its place and its focus.
    void set_rows(const QList<Row>& rows)
    {
        const int kept = static_cast<int>(std::min(rows.size(), rows_.size()));
        remove(kept, rowCount() - kept);
        std::copy_n(rows.begin(), kept, rows_.begin());
        refresh();
        append(rows.sliced(kept));
    }

    /// Makes the view start over from the top, with new delegates.
    void reset(QList<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    void set_row(int row, Row value)
    {
        rows_[row] = std::move(value);
        emit dataChanged(index(row), index(row));
    }

    void append(const QList<Row>& rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size()) - 1);
        rows_.append(rows);
        endInsertRows();
    }

    void remove(int row, int count = 1)
    {
        if (count == 0)
            return;
        beginRemoveRows({}, row, row + count - 1);
        rows_.remove(row, count);
        endRemoveRows();
    }

    /// For roles that depend on more than their record, such as on the language.
    void refresh()
    {
        if (!rows_.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int position = role - Qt::UserRole;
        const bool known = has_row(index.row()) && position >= 0 && position < roles_.size();
        return known ? roles_[position].read(rows_[index.row()]) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int position = 0; position < roles_.size(); ++position)
            names.insert(Qt::UserRole + position, roles_[position].name);
        return names;
    }

private:
    QList<Role> roles_;
    QList<Row> rows_;
};

} // namespace ui
