#pragma once

#include "database/query.h"

#include <chrono>
#include <mutex>

namespace database {

/// What a transaction is going to do.
enum class Access {
    Read,
    Write,
    Rebuild, ///< Writes with the foreign keys off, so that a table can be copied whatever its rows refer to.
};

/// An open database. Every failure is a `std::exception` with SQLite's text. Besides SQLite's own functions
/// its statements can use `any_like(pattern, text...)`: whether one of the texts, in any case of any
/// alphabet, is LIKE the pattern in folded case.
class Connection {
public:
    /// A plain connection, which takes no lock. A missing file is created.
    explicit Connection(const QString& db_path, std::chrono::seconds timeout = std::chrono::seconds(5));
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    Query query(const QString& sql, const Values& values = {});

    /// Tells how many rows the statement changed.
    int run(const QString& sql, const Values& values = {});

    /// Gives the id of the new row.
    qint64 insert(const QString& sql, const Values& values);

    /// The first cell of the result; nothing when there is no row or the cell is NULL.
    std::optional<qint64> integer(const QString& sql, const Values& values = {});

    /// What `read` makes of each row.
    template <std::invocable<const Row&> Read>
    auto list(const QString& sql, const Values& values, Read&& read)
    {
        QList<std::invoke_result_t<Read, const Row&>> results;
        for (const Row& row : query(sql, values))
            results.append(read(row));
        return results;
    }

    /// Stores all that `work` does, schema statements included, or nothing of it. On a database that this
    /// process may only read, a read that met another program's write, or the log's index being made by one,
    /// is read again.
    template <std::invocable Work>
    auto in_transaction(Access access, Work&& work)
    {
        const auto until = std::chrono::steady_clock::now() + timeout_;
        for (;;) {
            try {
                begin(access);
                if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                    complete(work, "COMMIT", "ROLLBACK");
                    if (!read_again())
                        return;
                } else {
                    auto result = complete(work, "COMMIT", "ROLLBACK");
                    if (!read_again())
                        return result;
                }
            } catch (...) {
                // What it read may be torn, and so taken for damage.
                if (!read_again() && !wait_for_index_of_log(until))
                    throw;
            }
        }
    }

    /// Undoes only `work` when it throws, so that the transaction around it can go on.
    template <std::invocable Work>
    auto in_savepoint(Work&& work)
    {
        run("SAVEPOINT work");
        return complete(work, "RELEASE work", "ROLLBACK TO work; RELEASE work");
    }

    /// Whether SQLite has dropped the open transaction as a whole, as it does on a full disk.
    bool transaction_lost() const;

    /// For what SQL cannot say, such as the online backup. The caller links SQLiteCpp itself.
    SQLite::Database& native() { return *database_; }

private:
    template <typename Work>
    auto complete(Work& work, const char* keep, const char* undo)
    {
        ++open_scopes_;
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                work();
                keep_scope(keep);
            } else {
                auto result = work();
                keep_scope(keep);
                return result;
            }
        } catch (...) {
            undo_scope(undo);
            pass_on_failure();
        }
    }

    /// Opens the database anew, as one that nobody changes where only that leaves nothing beside it.
    void open();
    /// Whether the last transaction may have met a write, after which the connection is opened anew.
    bool read_again();
    /// Whether the failure being handled is a read that met the log's index being made by a writer, which
    /// this connection may not do itself; then it is opened anew, after a moment. Only until `until`.
    bool wait_for_index_of_log(std::chrono::steady_clock::time_point until);
    void begin(Access access);
    /// Passes on the exception being handled, as one that names the file when a file cannot be written.
    [[noreturn]] void pass_on_failure() const;
    void keep_scope(const char* sql);
    void undo_scope(const char* sql) noexcept;

    QString path_;
    std::chrono::seconds timeout_;
    std::unique_ptr<SQLite::Database> database_;
    /// The log's files as they were when a database in its mode with no log was opened as one that nobody
    /// changes; none otherwise.
    std::optional<QList<qint64>> companions_;
    int open_scopes_ = 0;
};

/// Keeps every block off a database for as long as the result lives. The lock is not reentrant.
[[nodiscard]] std::unique_lock<std::mutex> lock_database(const QString& db_path);

/// Has the database keep its commits in a log beside it, so that readers never wait for a writer. Only for a
/// database that `looks_sound` has found undamaged, for the switch rewrites the header, damaged or not. A
/// database that this process may only read stays as it is, for the switch is a write; one that cannot be
/// switched now is switched after a later check. The caller holds `lock_database`.
void use_write_ahead_log(const QString& db_path) noexcept;

/// Gives a connection the settings that every block has.
void configure_for_block(Connection& db);

/// How long a block waits for another program's write before it fails.
constexpr std::chrono::seconds kBlockTimeout(20);

/// One unit of work on a database: `work` runs under the path's lock, in one transaction of a connection of
/// its own. Its result or its exception is passed on. It must not open another block on the same path.
template <std::invocable<Connection&> Work>
auto get_safe_db_connection(const QString& db_path, Work&& work, Access access = Access::Write,
                            std::chrono::seconds timeout = kBlockTimeout)
{
    const auto lock = lock_database(db_path);
    Connection db(db_path, timeout);
    configure_for_block(db);
    return db.in_transaction(access, [&] { return work(db); });
}

} // namespace database
