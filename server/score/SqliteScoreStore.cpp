#include "server/score/SqliteScoreStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <system_error>

#include "server/score/ScoreQueries.h"

namespace vantrek::score {

using queries::Arguments;

// One SQLite connection with its prepared statements, used by one thread at a time.
class SqliteConnection {
  public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + file.string() + ": " + why);
        }
        // Several connections share the file: wait for a lock rather than fail at once.
        sqlite3_busy_timeout(db_, 5000);
        Exec("PRAGMA journal_mode=WAL");
        // Tens of thousands of players with their indexes are some megabytes: keep them in memory rather
        // than read pages back from the file on every post (the default keeps 2 MB).
        Exec("PRAGMA cache_size=-32768");
    }
    ~SqliteConnection() {
        for (auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::string journalFile() const { return sqlite3_filename_wal(sqlite3_db_filename(db_, "main")); }

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocated this text, so it is copied and then released with sqlite3_free,
            // which accepts null.
            std::string why = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError(why);
        }
    }

    // Runs a statement, handing each result row to `row`.
    void Run(const char* sql, const Arguments& args, const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* statement = Prepare(sql);
        for (size_t i = 0; i < args.size(); ++i) {
            // SQLite counts placeholders from 1: args[0] is bound to index 1.
            int index = static_cast<int>(i) + 1;
            if (const auto* number = std::get_if<int64_t>(&args[i]))
                sqlite3_bind_int64(statement, index, *number);
            else {
                const std::string& text = std::get<std::string>(args[i]);
                // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend
                // on how long the argument lives.
                sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            if (row) row(statement);
        }
        // Reset before the result is judged, so that a failed statement can be used again too. One
        // left in mid-run would keep its read transaction open.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (step != SQLITE_DONE) throw StoreError(sqlite3_errmsg(db_));
    }

  private:
    // The cache is keyed by the pointer, not by the text. Callers must pass strings that keep
    // their address and content, such as the query constants; a reused buffer would find the
    // statement of its former text.
    sqlite3_stmt* Prepare(const char* sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            throw StoreError(sqlite3_errmsg(db_));
        statements_.emplace(sql, statement);
        return statement;
    }

    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

namespace {

// A NULL column becomes an empty string. The length is asked for after the text, so it counts the
// bytes of the converted form.
std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column))
                : std::string();
}

int64_t Microseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs `work` inside a transaction on `connection`, rolling back when it throws.
void InTransaction(SqliteConnection& connection, const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, where the busy timeout can wait for it. A
    // transaction that begins by reading and asks for the lock later can fail at once.
    connection.Exec("BEGIN IMMEDIATE");
    try {
        work();
        connection.Exec("COMMIT");
    } catch (...) {
        try {
            connection.Exec("ROLLBACK");
        } catch (const StoreError&) {
            // SQLite has already rolled back after some failures; the first error is the one to report.
        }
        throw;
    }
}

}  // namespace

// A pooled reading connection, given back when done.
class SqliteScoreStore::Reader {
  public:
    Reader(SqliteScoreStore& store, std::unique_ptr<SqliteConnection> connection)
        : store_(store), connection_(std::move(connection)) {}
    // Runs also when the query threw, so a failed read does not lose its connection.
    ~Reader() {
        std::lock_guard lock(store_.poolMutex_);
        store_.idleReaders_.push_back(std::move(connection_));
    }
    // With copying deleted there is no move either; Borrow's results are built in place. One
    // connection therefore goes back exactly once, and no emptied Reader puts a null into the
    // pool.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    SqliteConnection* operator->() { return connection_.get(); }

  private:
    SqliteScoreStore& store_;
    std::unique_ptr<SqliteConnection> connection_;
};

SqliteScoreStore::SqliteScoreStore(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
    writer_ = std::make_unique<SqliteConnection>(file_);
    // The writer's commits go to the journal without waiting for the disk (checkpoints still sync it
    // before they copy it into the database); SyncCommitted flushes the journal, which makes them as
    // durable as synchronous=FULL would, even if the machine loses power.
    writer_->Exec("PRAGMA synchronous=NORMAL");
    for (const char* statement : queries::kSchema)
        writer_->Exec(statement);
    // The journal lives as long as a connection is open, and the writer's stays open with the store.
    std::string journal = writer_->journalFile();
    journal_ = open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (journal_ < 0)
        throw StoreError("cannot open " + journal + ": " + std::generic_category().message(errno));
}

SqliteScoreStore::~SqliteScoreStore() {
    writer_.reset();
    close(journal_);
}

// Opens a new connection only when none is idle, so the pool grows to the largest number of reads
// that ran at once and stays there. The opening happens after the lock is released, so other
// readers need not wait for it.
SqliteScoreStore::Reader SqliteScoreStore::Borrow() {
    {
        std::lock_guard lock(poolMutex_);
        if (!idleReaders_.empty()) {
            std::unique_ptr<SqliteConnection> connection = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return Reader(*this, std::move(connection));
        }
    }
    return Reader(*this, std::make_unique<SqliteConnection>(file_));
}

void SqliteScoreStore::SyncCommitted() {
    if (fdatasync(journal_) != 0)
        throw StoreError("cannot flush the journal to the disk: " + std::generic_category().message(errno));
}

void SqliteScoreStore::Apply(std::span<const ScorePost> posts) {
    std::lock_guard lock(writeMutex_);
    // Each post gets its own stamp, in batch order: three posts starting at 1000 get 1000, 1001
    // and 1002. If one fails, the whole batch is rolled back and the error reaches the caller.
    int64_t reached = Microseconds();
    InTransaction(*writer_, [&] {
        for (const ScorePost& post : posts)
            writer_->Run(queries::kUpsert, queries::UpsertArguments(post, reached++));
    });
}

std::vector<ListRow> SqliteScoreStore::ReadList(const char* sql, const Arguments& args) {
    std::vector<ListRow> rows;
    // The borrowed Reader lives until the end of this statement, by which time the rows have been
    // copied out of SQLite's memory.
    Borrow()->Run(sql, args, [&](sqlite3_stmt* statement) {
        rows.push_back({Text(statement, 0), Text(statement, 1), sqlite3_column_int64(statement, 2)});
    });
    return rows;
}

// Stays empty when no row matches. The column numbers rely on the order in which kFind selects its
// columns.
std::optional<PlayerRecord> SqliteScoreStore::Find(const std::string& table, const std::string& idUser) {
    std::optional<PlayerRecord> found;
    Borrow()->Run(queries::kFind, {table, idUser}, [&](sqlite3_stmt* s) {
        found = PlayerRecord{Text(s, 0),
                             Text(s, 1),
                             sqlite3_column_int64(s, 2),
                             Text(s, 3),
                             sqlite3_column_int64(s, 4),
                             sqlite3_column_int64(s, 5),
                             sqlite3_column_int64(s, 6)};
    });
    return found;
}

std::vector<std::string> SqliteScoreStore::Offers(const std::string& kind) {
    std::vector<std::string> records;
    Borrow()->Run(queries::kOffers, {kind}, [&](sqlite3_stmt* s) { records.push_back(Text(s, 0)); });
    return records;
}

void SqliteScoreStore::SeedOffers(const std::string& kind, const std::vector<std::string>& records) {
    std::lock_guard lock(writeMutex_);
    InTransaction(*writer_, [&] {
        int64_t count = 0;
        writer_->Run(queries::kOfferCount, {kind},
                     [&](sqlite3_stmt* s) { count = sqlite3_column_int64(s, 0); });
        if (count > 0) return;
        for (size_t i = 0; i < records.size(); ++i)
            writer_->Run(queries::kInsertOffer, {kind, static_cast<int64_t>(i), records[i]});
    });
    SyncCommitted();
}

void SqliteScoreStore::Ping() {
    // Borrowing may have to open the file, so a failure to open it is reported as a StoreError as
    // well.
    Borrow()->Run(queries::kPing, {});
}

}  // namespace vantrek::score
