#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/score/ScoreQueries.h"
#include "server/score/ScoreStore.h"

namespace vantrek::score {

class PostgresConnection;

// PostgreSQL, for more than one machine's worth of players: the same queries as SQLite. Every call takes
// a connection of its own from a pool, so posts and list reads of several threads run side by side; a
// connection that broke is dropped and the next call opens a fresh one.
class PostgresScoreStore : public ScoreStore {
  public:
    // `address` is a libpq connection address such as postgresql://user@host:5432/name.
    explicit PostgresScoreStore(std::string address);
    ~PostgresScoreStore() override;

    void Apply(std::span<const ScorePost> posts) override;
    std::optional<PlayerRecord> Find(const std::string& table, const std::string& idUser) override;
    std::vector<std::string> Offers(const std::string& kind) override;
    void SeedOffers(const std::string& kind, const std::vector<std::string>& records) override;
    void Ping() override;
    // The database writes several transactions side by side; their disk flushes are grouped by the server.
    int concurrentWriters() const override { return 4; }

  protected:
    std::vector<ListRow> ReadList(const char* sql, const queries::Arguments& args) override;

  private:
    class Lease;
    Lease Borrow();

    std::string address_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<PostgresConnection>> idle_;
};

}  // namespace vantrek::score
