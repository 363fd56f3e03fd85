#include "database/connection.h"

#include "database/case_fold.h"
#include "database/files.h"
#include "platform/error.h"

#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <thread>

namespace database {
namespace {

/// Where the header says which journal the database keeps: 2 for the log.
constexpr qint64 kFileFormatOffset = 18;

bool is_ascii(QByteArrayView text)
{
    // Eight bytes at a time: the search asks this of every text of every invoice.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::uint64_t bits = 0;
    qsizetype at = 0;
    for (std::uint64_t word = 0; at + 8 <= text.size(); at += 8) {
        std::memcpy(&word, text.data() + at, sizeof word);
        bits |= word;
    }
    for (; at < text.size(); ++at)
        bits |= static_cast<uchar>(text[at]);
    return (bits & kHighBits) == 0;
}

/// What a pattern '%text%' with no other wildcard looks for, when LIKE would find just those bytes in a
/// folded text. It would not where it reads U+FFFE and U+FFFF as U+FFFD, which share their first two bytes.
std::optional<QByteArrayView> infix_of(QByteArrayView pattern)
{
    if (pattern.size() < 2 || !pattern.startsWith('%') || !pattern.endsWith('%'))
        return std::nullopt;
    const QByteArrayView infix = pattern.sliced(1, pattern.size() - 2);
    if (infix.contains('%') || infix.contains('_') || infix.contains("\xEF\xBF"))
        return std::nullopt;
    return infix;
}

/// any_like(pattern, text...). One call for many texts costs much less than a call for each.
void any_like(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!pattern)
        return sqlite3_result_int(context, 0);
    // LIKE ignores the case of ASCII letters only: another letter in the pattern is never in ASCII text.
    const bool ascii_pattern = is_ascii({pattern, sqlite3_value_bytes(arguments[0])});
    // Like LIKE, which ends a text at its first NUL. Of folded texts, this form is a plain search.
    const std::optional<QByteArrayView> infix = infix_of(QByteArrayView(pattern));
    auto& folder = *static_cast<CaseFolder*>(sqlite3_user_data(context));
    const auto is_like = [pattern, ascii_pattern, &infix, &folder](sqlite3_value* value) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!bytes)
            return false;
        const QByteArrayView text(bytes, sqlite3_value_bytes(value));
        const bool ascii = is_ascii(text);
        if (ascii && !ascii_pattern)
            return false;
        if (infix)
            return folder.fold(QByteArrayView(bytes)).contains(*infix);
        if (ascii)
            return sqlite3_strlike(pattern, bytes, 0) == 0;
        return sqlite3_strlike(pattern, folder.fold(text).data(), 0) == 0;
    };
    sqlite3_result_int(context, std::ranges::any_of(std::span(arguments, count).subspan(1), is_like));
}

/// The sizes of the log's two files beside a database, -1 for one that is missing.
QList<qint64> log_files_of(const QString& db_path)
{
    QList<qint64> sizes;
    for (const char* suffix : {"-wal", "-shm"}) {
        const QFileInfo file(db_path + suffix);
        sizes << (file.exists() ? file.size() : -1);
    }
    return sizes;
}

sqlite3_file* file_of(SQLite::Database& db)
{
    sqlite3_file* file = nullptr;
    db.check(sqlite3_file_control(db.getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file));
    return file;
}

/// Takes SQLite's own lock of a reader on the file, waiting while a writer holds it. Until it is let go, no
/// writer of the file's own journal changes it, and none removes the log's files: that takes the file whole.
/// A writer in the log's mode still writes the log back into the file, and leaves the log's files there.
/// Closing a handle of the file that SQLite does not know of lets go of it, as of every lock of this process.
void hold_as_reader(SQLite::Database& db, std::chrono::seconds timeout)
{
    sqlite3_file* file = file_of(db);
    const auto until = std::chrono::steady_clock::now() + timeout;
    int result = SQLITE_BUSY;
    while ((result = file->pMethods->xLock(file, SQLITE_LOCK_SHARED)) == SQLITE_BUSY
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (result != SQLITE_OK)
        throw SQLite::Exception(sqlite3_errstr(result), result);
}

/// Whether SQLite refused a read because the log's index was being made anew, which this connection may not
/// do itself. The writer that makes it is done in a moment; nothing keeps the database from being written.
bool meets_index_of_log_being_made(int extended_code)
{
    return extended_code == SQLITE_READONLY_RECOVERY;
}

/// Reads the schema, waiting while a writer makes the log's index.
void read_schema(SQLite::Database& db, std::chrono::seconds timeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (db.tryExec("SELECT 1 FROM sqlite_master LIMIT 0") != SQLITE_OK
           && meets_index_of_log_being_made(sqlite3_extended_errcode(db.getHandle()))
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool is_in_log_mode(SQLite::Database& db)
{
    sqlite3_file* file = file_of(db);
    // A file too short for a header reads as zeros: a new database, in no mode yet.
    char version = 0;
    file->pMethods->xRead(file, &version, 1, kFileFormatOffset);
    return version == 2;
}

} // namespace

Connection::Connection(const QString& db_path, std::chrono::seconds timeout)
    : path_(db_path)
    , timeout_(timeout)
{
    open();
}

/// SQLite makes the log's two files beside a database that it may only read when they are missing, with the
/// database's own permissions, and they outlive that state: once the database may be written again, they
/// still may not, and every write fails; those of another user keep the owner from writing. So SQLite reads
/// such a database itself only where it makes nothing: in its rollback journal's mode, or in the log's mode
/// once the log's files are there, or when the log holds commits, which must be read. Otherwise nobody has
/// the database open in the log's mode, and it is read as one that nobody changes, which makes no files. A
/// writer may still write its log back into the file meanwhile; but the reader's lock keeps the last one to
/// close from removing the log's files, so that a transaction that saw them come has met a writer and is
/// read again.
void Connection::open()
{
    const int timeout_ms = static_cast<int>(std::chrono::milliseconds(timeout_).count());
    companions_.reset();
    database_ = std::make_unique<SQLite::Database>(
        path_.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, timeout_ms);
    if (sqlite3_db_readonly(database_->getHandle(), "main") == 1) {
        QUrl uri = QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath());
        uri.setQuery("immutable=1");
        auto unchanged = std::make_unique<SQLite::Database>(
            uri.toEncoded().toStdString(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
            timeout_ms);
        hold_as_reader(*unchanged, timeout_);
        const QList<qint64> log = log_files_of(path_);
        const bool log_is_there = log[0] >= 0 && log[1] >= 0;
        const bool log_holds_commits = log[0] > 0;
        if (is_in_log_mode(*unchanged) && !log_is_there && !log_holds_commits) {
            database_ = std::move(unchanged);
            companions_ = log;
        } else {
            // Its first read takes SQLite's own lock while ours still keeps the log's files there: one that
            // failed would leave the log's files to be taken away, and then be made by this process.
            read_schema(*database_, timeout_);
        }
    }
    // Otherwise a double-quoted name that matches no column is taken for a text, and stored as data.
    for (const int misfeature : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL})
        sqlite3_db_config(database_->getHandle(), misfeature, 0, nullptr);
    // The function folds into a buffer of its own, which SQLite frees with it.
    database_->createFunction("any_like", -1, true, std::make_unique<CaseFolder>().release(), any_like,
                              nullptr, nullptr,
                              [](void* folder) { delete static_cast<CaseFolder*>(folder); });
}

bool Connection::read_again()
{
    if (!companions_ || open_scopes_ > 0 || log_files_of(path_) == *companions_)
        return false;
    open();
    return true;
}

bool Connection::wait_for_index_of_log(std::chrono::steady_clock::time_point until)
{
    try {
        throw;
    } catch (const SQLite::Exception& error) {
        if (open_scopes_ > 0 || !meets_index_of_log_being_made(error.getExtendedErrorCode())
            || std::chrono::steady_clock::now() >= until)
            return false;
    } catch (...) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    open();
    return true;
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
        // SQLite says "readonly database" also when it is a file beside the database that cannot be written,
        // and when a reader met the log's index being made.
        if ((error.getErrorCode() & 0xff) != SQLITE_READONLY
            || meets_index_of_log_being_made(error.getExtendedErrorCode()))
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
