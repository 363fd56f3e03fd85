#pragma once

#include "records/sum.h"

#include <QList>
#include <QString>

#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <variant>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace database {

/// Bytes that no `QString` holds as they are: a blob, or text that is not valid UTF-8.
struct Bytes {
    QByteArray data;
    bool is_text = false;

    bool operator==(const Bytes&) const = default;
};

/// What a statement's parameter or a table's cell holds. NULL is `Value()`; a null `QString` is empty text.
class Value : public std::variant<std::monostate, qint64, double, QString, Bytes> {
public:
    Value() = default;
    Value(std::integral auto number)
        : variant(static_cast<qint64>(number))
    {
    }
    Value(double number)
        : variant(number)
    {
    }
    Value(const QString& text)
        : variant(text)
    {
    }
    Value(const char* text)
        : variant(QString(text))
    {
    }
    Value(const Bytes& bytes)
        : variant(bytes)
    {
    }
};

using Values = QList<Value>;

/// The row that a query stands on, by column position. A cell of another type is converted as SQLite does
/// it, and NULL reads as empty text or zero.
class Row {
public:
    QString text(int column) const;
    double real(int column) const;
    qint64 integer(int column) const;
    bool is_null(int column) const;

    /// Set only when it is 1.
    bool flag(int column) const;

    /// A cell of a REAL column. Text there is no number and reads as 0, where `real` takes "12,50" for 12; so
    /// does infinity.
    double amount(int column) const;

    /// What SQL's TOTAL() gave: infinity when it went beyond the largest number, and NULL for NaN, when it
    /// met both infinities.
    records::Sum sum(int column) const;

    /// The cell as it is stored, so that it binds as the same value.
    Value value(int column) const;

    /// The text without a copy, valid until the query moves on.
    QByteArrayView utf8(int column) const;

    int size() const;

private:
    friend class Query;

    explicit Row(const SQLite::Statement& statement)
        : statement_(statement)
    {
    }

    const SQLite::Statement& statement_;
};

/// A prepared statement, made by a `Connection`. Walk its rows with `for`, or `run` it again and again.
class Query {
public:
    struct Iterator {
        Query* query;
        bool on_row;

        Row operator*() const { return Row(*query->statement_); }
        void operator++() { on_row = query->step(); }
        bool operator==(std::default_sentinel_t) const { return !on_row; }
    };

    Query(const SQLite::Database& database, const QString& sql, const Values& values);
    ~Query();
    Q_DISABLE_COPY_MOVE(Query)

    /// Runs the statement with these values, and tells how many rows it changed.
    int run(const Values& values);

    Iterator begin() { return {this, step()}; }
    static std::default_sentinel_t end() { return {}; }

private:
    void bind(const Values& values);
    void bind_bytes(int position, const Bytes& bytes);
    bool step();

    std::unique_ptr<SQLite::Statement> statement_;
};

} // namespace database
