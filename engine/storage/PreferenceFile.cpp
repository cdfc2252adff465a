#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace vantrek {

namespace {

// Only these two say that the bytes themselves are wrong. "Cannot open", "locked", "full" or "read-only"
// are troubles around a file that may well be good, and a good file must never be set aside.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// "file:" followed by the path, with the characters a URI gives a meaning to escaped.
std::string SnapshotUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Resets a statement whatever way the step ended, so it can be used again for the next entry.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Measured by its length, not its first zero byte: a stored text may hold one.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path, PreferenceAccess access,
                               std::chrono::milliseconds lockWait) {
    try {
        Open(path, access);
        WaitForLocks(lockWait);
        Check();
        if (access == PreferenceAccess::readWrite) PrepareForWriting();
    } catch (const PreferenceFileError&) {
        Close();
        throw;
    }
}

PreferenceFile::~PreferenceFile() {
    Close();
}

void PreferenceFile::Open(const std::filesystem::path& path, PreferenceAccess access) {
    int code = SQLITE_OK;
    switch (access) {
        case PreferenceAccess::readWrite:
            code = sqlite3_open_v2(path.c_str(), &database,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
            break;
        case PreferenceAccess::readOnly:
            code =
                sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
            break;
        case PreferenceAccess::snapshot:
            code = sqlite3_open_v2(SnapshotUri(path).c_str(), &database,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
            break;
    }
    if (code != SQLITE_OK) Fail("opening " + path.string(), code);
}

void PreferenceFile::PrepareForWriting() {
    Execute("PRAGMA journal_mode = WAL");
    // NORMAL keeps every commit through a crash of the process; only a power cut may lose the last ones,
    // and even then the file stays whole.
    Execute("PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so SQLite keeps integers as integers and text as text.
    Execute(
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    upsert = Prepare(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
        "excluded.value");
    remove = Prepare("DELETE FROM entries WHERE key = ?1");
}

void PreferenceFile::WaitForLocks(std::chrono::milliseconds lockWait) {
    sqlite3_busy_timeout(database, static_cast<int>(lockWait.count()));
}

void PreferenceFile::Check() {
    sqlite3_stmt* check = Prepare("PRAGMA quick_check(1)");
    int code = sqlite3_step(check);
    auto verdict =
        code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    std::string result = verdict ? verdict : "";
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) Fail("checking the file", code);
    std::replace(result.begin(), result.end(), '\n', ' ');
    if (result != "ok") throw PreferenceFileError("the file fails its check: " + result, true);
}

void PreferenceFile::Close() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close_v2(database);
    upsert = remove = nullptr;
    database = nullptr;
}

bool PreferenceFile::HasEntriesTable() {
    sqlite3_stmt* find = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
    int code = sqlite3_step(find);
    sqlite3_finalize(find);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Fail("looking for the entries", code);
    return code == SQLITE_ROW;
}

std::map<std::string, PreferenceValue> PreferenceFile::ReadAll() {
    // A file opened only for reading may be a database that has never held an entry.
    if (!upsert && !HasEntriesTable()) return {};
    sqlite3_stmt* select = Prepare("SELECT key, value FROM entries");
    std::map<std::string, PreferenceValue> entries;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
            entries[key] = sqlite3_column_int(select, 1);
        } else {
            entries[key] = ColumnText(select, 1);
        }
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) Fail("reading the entries", code);
    return entries;
}

void PreferenceFile::Write(const PreferenceChanges& changes, std::chrono::milliseconds lockWait) {
    if (!upsert) throw PreferenceFileError("the file is open for reading only", false);
    WaitForLocks(lockWait);
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes)
            WriteOne(key, value);
        Execute("COMMIT");
    } catch (const PreferenceFileError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) {
    sqlite3_stmt* statement = value ? upsert : remove;
    StatementReset reset{statement};
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* number = std::get_if<int>(&*value)) {
            sqlite3_bind_int(statement, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    Step(statement, SQLITE_DONE);
}

void PreferenceFile::Execute(const char* sql) {
    int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(sql, code);
}

sqlite3_stmt* PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) Fail(sql, code);
    return statement;
}

void PreferenceFile::Step(sqlite3_stmt* statement, int expected) {
    int code = sqlite3_step(statement);
    if (code != expected) Fail(sqlite3_sql(statement), code);
}

void PreferenceFile::Fail(const std::string& doing, int code) {
    std::string message = doing + ": " + (database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
    throw PreferenceFileError(message, IsDamage(code));
}

}  // namespace vantrek
