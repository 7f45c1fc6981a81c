/*
 * Keeps the settings as rows of text in one SQLite table. Each operation that needs the connection
 * calls `open`, which makes it on first use and again after a failed write, `setAside` or `remove`
 * has dropped it. SQLite's result codes pass through `expect`, which sorts failures into those
 * that lie in the file and those that may pass.
 */
#include "platform/stage/storage/SettingsFile.hpp"

#include <sqlite3.h>

#include <array>
#include <filesystem>

namespace stage {
namespace {

namespace fs = std::filesystem;

/// The database itself comes last: a log that outlived it would be replayed into its successor.
constexpr std::array FileSuffixes{"-wal", "-shm", "-journal", ""};

// The low byte of an extended code is its primary code: 1555, a primary key violation, gives 19,
// which is SQLITE_CONSTRAINT. Call this right after the operation, since the message is that of
// the connection's latest call.
void expect(sqlite3* database, int result, int wanted = SQLITE_OK) {
    if (result == wanted) {
        return;
    }
    // Our statements and rows are fixed, so a plain error, or a row refused, means a table that is not ours.
    // A busy database, a full disk or a failing one may have mended by the next attempt.
    switch (result & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_CANTOPEN:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: throw SettingsFile::Damaged(sqlite3_errmsg(database));
    default: throw SettingsFile::Error(sqlite3_errmsg(database));
    }
    throw SettingsFile::Error(sqlite3_errmsg(database));
}

void execute(sqlite3* database, const char* sql) {
    expect(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement. It has to be gone before its connection is closed, because
// `sqlite3_close` refuses while a statement is left. If preparing fails, SQLite leaves the pointer
// null, so nothing leaks when the constructor throws.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        expect(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // False means that the statement has finished; any result other than a row or the end throws.
    bool nextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW) {
            expect(database_, result, SQLITE_DONE);
        }
        return result == SQLITE_ROW;
    }

    // The length comes from SQLite, so a text with a zero byte inside stays whole. A NULL column
    // would give a null pointer, which is why `read` leaves such rows out.
    std::string column(int index) const {
        const unsigned char* const text = sqlite3_column_text(statement_, index);
        return {text, text + sqlite3_column_bytes(statement_, index)};
    }

    // The null destructor in `bind` means that SQLite doesn't copy the texts, so both must stay
    // alive until the step is done. The reset has to follow, as a statement that has been stepped
    // takes no new bindings before it.
    void run(const std::string& first, const std::string& second) {
        bind(1, first);
        bind(2, second);
        nextRow();
        sqlite3_reset(statement_);
    }

private:
    void bind(int index, const std::string& text) {
        expect(database_,
               sqlite3_bind_text64(statement_, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

bool holdsTables(sqlite3* database) {
    Statement tables(database,
                     "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    return tables.nextRow();
}

// Asks for the name only, so a view called settings passes too; `checkWritable` is what finds
// that.
bool holdsSettings(sqlite3* database) {
    Statement settings(database, "SELECT 1 FROM sqlite_schema WHERE name = 'settings'");
    return settings.nextRow();
}

// SQLite's option switches the checkpoint off, hence the inverted value.
void setCheckpointOnClose(sqlite3* database, bool checkpoint) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

// The conflict clause needs a unique key column, and SQLite checks for one while it prepares the
// statement.
constexpr const char* Upsert = "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

} // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

void SettingsFile::open() {
    if (database_) {
        return;
    }
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path_.c_str(), &database);
    // SQLite usually gives a handle even when opening fails, and it has to be closed. So it gets
    // its owner before `expect` can throw.
    std::unique_ptr<sqlite3, Closer> opened(database);
    expect(database, result);
    // SQLite falls back to reading only, without an error, when it may not write to the file, so
    // this has to be asked.
    if (sqlite3_db_readonly(database, "main") != 0) {
        throw Error("the file is read-only");
    }
    // A log beside the file that another database left is replayed as if it were ours. Until the file is
    // known to be ours, closing must not write that into it.
    setCheckpointOnClose(database, false);
    sqlite3_busy_timeout(database, static_cast<int>(patience_.count()));
    // SQLite reads the file only when a statement needs it, so a file that is no database shows
    // here and not at opening. A new file has no tables at all and passes.
    if (!holdsSettings(database) && holdsTables(database)) {
        throw Damaged("it holds another program's tables and no settings");
    }
    setCheckpointOnClose(database, true);
    execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)");
    // Set only when all has gone well. After a throw above, `opened` closes the connection and the
    // next operation starts over.
    database_ = std::move(opened);
}

SettingsFile::Entries SettingsFile::read() {
    open();
    Entries entries;
    for (Statement rows(database_.get(), "SELECT key, value FROM settings WHERE value NOT NULL");
         rows.nextRow();) {
        entries.emplace(rows.column(0), rows.column(1));
    }
    return entries;
}

void SettingsFile::checkWritable() {
    open();
    // Preparing the statement is the whole test. It is never run, so nothing is written.
    const Statement probe(database_.get(), Upsert);
}

void SettingsFile::setPatience(std::chrono::milliseconds patience) {
    // The timeout belongs to a connection, so the value is kept for the next one and given to the
    // present one if there is one.
    patience_ = patience;
    if (database_) {
        sqlite3_busy_timeout(database_.get(), static_cast<int>(patience_.count()));
    }
}

void SettingsFile::write(const Entries& changes) {
    open();
    try {
        // Takes the write lock at once, so that waiting for another program happens here and not
        // midway through the rows.
        execute(database_.get(), "BEGIN IMMEDIATE");
        Statement upsert(database_.get(), Upsert);
        for (const auto& [key, value] : changes) {
            upsert.run(key, value);
        }
        execute(database_.get(), "COMMIT");
    } catch (const Error&) {
        // Closing rolls back, and the next attempt starts from a clean connection.
        database_.reset();
        throw;
    }
}

std::string SettingsFile::setAside() {
    // Closed first, or SQLite would go on working with the renamed files.
    database_.reset();
    std::error_code error;
    std::string aside = path_ + ".unreadable";
    // The names tried end in ".unreadable", then ".unreadable-2", ".unreadable-3" and so on. An
    // error while looking counts as a free name and ends the search.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = path_ + ".unreadable-" + std::to_string(number);
    }
    for (const char* suffix : FileSuffixes) {
        // The suffix follows the whole new name, so a log still matches its database after the
        // move. A file that doesn't exist is passed over, as not all of them need be there.
        fs::rename(path_ + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw Error(error.message());
        }
    }
    return aside;
}

void SettingsFile::remove() {
    database_.reset();
    for (const char* suffix : FileSuffixes) {
        // `fs::remove` also gives false for a file that wasn't there, so only a set error counts
        // as a failure.
        if (std::error_code error; !fs::remove(path_ + suffix, error) && error) {
            throw Error(error.message());
        }
    }
}

} // namespace stage
