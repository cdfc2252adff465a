#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/score/ScoreQueries.h"
#include "server/score/ScoreStore.h"

struct sqlite3;

namespace vantrek::score {

class SqliteConnection;

// The default backend: one SQLite file in WAL mode. Posts go through one writing connection; a commit is
// in the journal when Apply returns and on the disk after the next SyncCommitted, so the next transaction
// is written while the last one's flush runs. Readers take their own connections from a pool, so lists
// are read while a transaction is being written.
class SqliteScoreStore : public ScoreStore {
  public:
    explicit SqliteScoreStore(std::filesystem::path file);
    ~SqliteScoreStore() override;

    void Apply(std::span<const ScorePost> posts) override;
    bool syncsApart() const override { return true; }
    void SyncCommitted() override;
    std::optional<PlayerRecord> Find(const std::string& table, const std::string& idUser) override;
    std::vector<std::string> Offers(const std::string& kind) override;
    void SeedOffers(const std::string& kind, const std::vector<std::string>& records) override;
    void Ping() override;

  protected:
    std::vector<ListRow> ReadList(const char* sql, const queries::Arguments& args) override;

  private:
    class Reader;
    Reader Borrow();

    std::filesystem::path file_;
    std::mutex writeMutex_;
    std::unique_ptr<SqliteConnection> writer_;
    int journal_ = -1;  // the write-ahead journal, flushed by SyncCommitted
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
};

}  // namespace vantrek::score
