#include "database/connection.h"

#include "database/files.h"
#include "platform/error.h"

#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <span>

namespace database {
namespace {

bool is_ascii(QByteArrayView text)
{
    return std::ranges::all_of(text, [](uchar byte) { return byte < 0x80; });
}

/// any_like(pattern, text...). One call for many texts costs much less than a call for each.
void any_like(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!pattern)
        return sqlite3_result_int(context, 0);
    // LIKE ignores the case of ASCII letters only: another letter in the pattern is never in ASCII text.
    const bool ascii_pattern = is_ascii({pattern, sqlite3_value_bytes(arguments[0])});
    const auto is_like = [pattern, ascii_pattern](sqlite3_value* value) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!bytes)
            return false;
        const QByteArrayView text(bytes, sqlite3_value_bytes(value));
        if (is_ascii(text))
            return ascii_pattern && sqlite3_strlike(pattern, bytes, 0) == 0;
        return sqlite3_strlike(pattern, QString::fromUtf8(text).toCaseFolded().toUtf8().constData(), 0) == 0;
    };
    sqlite3_result_int(context, std::ranges::any_of(std::span(arguments, count).subspan(1), is_like));
}

/// SQLite makes the log's two files beside a database that it may only read, with the database's own
/// permissions, and they outlive that state: once the database may be written again, they still may not, and
/// every write fails. Such a database is opened as one that nobody changes, which needs no files beside it;
/// but not while a log or journal beside it holds a part of what is to be read.
std::unique_ptr<SQLite::Database> open(const QString& db_path, std::chrono::seconds timeout)
{
    const auto timeout_ms = static_cast<int>(std::chrono::milliseconds(timeout).count());
    auto db = std::make_unique<SQLite::Database>(
        db_path.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, timeout_ms);
    const auto holds_content = [&db_path](const char* suffix) {
        return QFileInfo(db_path + suffix).size() > 0;
    };
    if (sqlite3_db_readonly(db->getHandle(), "main") != 1 || holds_content("-wal")
        || holds_content("-journal"))
        return db;

    QUrl uri = QUrl::fromLocalFile(QFileInfo(db_path).absoluteFilePath());
    uri.setQuery("immutable=1");
    return std::make_unique<SQLite::Database>(uri.toEncoded().toStdString(),
                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                              timeout_ms);
}

} // namespace

Connection::Connection(const QString& db_path, std::chrono::seconds timeout)
    : database_(open(db_path, timeout))
{
    // Otherwise a double-quoted name that matches no column is taken for a text, and stored as data.
    for (const int misfeature : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL})
        sqlite3_db_config(database_->getHandle(), misfeature, 0, nullptr);
    database_->createFunction("any_like", -1, true, nullptr, any_like);
}

Connection::~Connection() = default;

Query Connection::query(const QString& sql, const Values& values)
{
    // On a full disk SQLite drops the whole transaction. Whoever caught that error and went on would store
    // the rest of the work without its beginning.
    if (transaction_lost())
        throw platform::Error("the transaction was rolled back after an error");
    return {*database_, sql, values};
}

int Connection::run(const QString& sql, const Values& values)
{
    return query(sql).run(values);
}

qint64 Connection::insert(const QString& sql, const Values& values)
{
    run(sql, values);
    return database_->getLastInsertRowid();
}

std::optional<qint64> Connection::integer(const QString& sql, const Values& values)
{
    Query rows = query(sql, values);
    const auto first = rows.begin();
    if (first == Query::end() || (*first).is_null(0))
        return std::nullopt;
    return (*first).integer(0);
}

bool Connection::transaction_lost() const
{
    return open_scopes_ > 0 && sqlite3_get_autocommit(database_->getHandle());
}

void Connection::begin(Access access)
{
    try {
        if (access == Access::Rebuild)
            run("PRAGMA foreign_keys = OFF");
        // A writer takes SQLite's lock at once: asked for after a read, it is refused without any waiting.
        run(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    } catch (...) {
        pass_on_failure();
    }
}

void Connection::pass_on_failure() const
{
    try {
        throw;
    } catch (const SQLite::Exception& error) {
        // SQLite says "readonly database" also when it is a file beside the database that cannot be written.
        if ((error.getErrorCode() & 0xff) != SQLITE_READONLY)
            throw;
        const QString cause =
            what_blocks_writing(QString::fromUtf8(sqlite3_db_filename(database_->getHandle(), "main")));
        if (cause.isEmpty())
            throw;
        throw platform::Error(cause);
    }
}

void Connection::keep_scope(const char* sql)
{
    run(sql);
    --open_scopes_;
}

void Connection::undo_scope(const char* sql) noexcept
{
    database_->tryExec(sql);
    --open_scopes_;
}

std::unique_lock<std::mutex> lock_database(const QString& db_path)
{
    static std::mutex table_guard;
    static std::map<QString, std::mutex> db_locks;

    std::unique_lock table(table_guard);
    std::mutex& lock = db_locks[db_path];
    table.unlock();
    return std::unique_lock(lock);
}

void use_write_ahead_log(const QString& db_path) noexcept
{
    try {
        Connection db(db_path);
        if (sqlite3_db_readonly(db.native().getHandle(), "main") != 1)
            db.native().tryExec("PRAGMA journal_mode = WAL");
    } catch (const std::exception&) {
        // It stays as it was, which it works in as well.
    }
}

void configure_for_block(Connection& db)
{
    db.run("PRAGMA foreign_keys = ON");
    db.run("PRAGMA synchronous = NORMAL");
    db.run("PRAGMA busy_timeout = 20000");
}

} // namespace database
