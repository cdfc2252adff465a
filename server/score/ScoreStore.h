#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/score/ScoreQueries.h"

namespace vantrek::score {

// One accepted post: the player's best score and the races counted since their last accepted post.
struct ScorePost {
    std::string table;
    std::string idUser;
    std::string name;
    std::string avatar;
    int64_t score = 0;
    std::string country;
    int64_t win = 0;
    int64_t lose = 0;
    int64_t fail = 0;
};

// What the store keeps for one player of one table.
struct PlayerRecord {
    std::string name;
    std::string avatar;
    int64_t score = 0;
    std::string country;
    int64_t wins = 0;
    int64_t losses = 0;
    int64_t fails = 0;
};

// One row of a list reply: the value is the score, or the wins in the multiplayer ranking.
struct ListRow {
    std::string name;
    std::string avatar;
    int64_t value = 0;
};

// The score server's storage. Every backend runs the same queries with its own placeholders; all of them
// are parameterised. Calls may come from several threads at once.
class ScoreStore {
  public:
    virtual ~ScoreStore() = default;

    // Writes every post in one transaction: one row per player and table, the best score kept, the race
    // counters added. Returns only once the transaction is committed, and on the disk unless the store
    // syncs apart; throws StoreError when it is not committed.
    virtual void Apply(std::span<const ScorePost> posts) = 0;
    // True when Apply returns before its commit is on the disk: SyncCommitted() puts it there, and the
    // next transaction may be written meanwhile.
    virtual bool syncsApart() const { return false; }
    // Puts every transaction committed so far on the disk; throws StoreError when it cannot.
    virtual void SyncCommitted() {}

    std::vector<ListRow> BestScores(const std::string& table, int limit);
    std::vector<ListRow> BestScoresOfCountry(const std::string& table, const std::string& country, int limit);
    // Most wins first, fewer losses first among equal wins; players without races are left out.
    std::vector<ListRow> MultiplayerRanking(const std::string& table, int limit);
    virtual std::optional<PlayerRecord> Find(const std::string& table, const std::string& idUser) = 0;

    // The offer catalogue: records of one kind ("MissionsKezo", "ChallengeKezo") in catalogue order.
    virtual std::vector<std::string> Offers(const std::string& kind) = 0;
    // Fills a kind's catalogue when it has no records yet; a catalogue an operator edited is left alone.
    virtual void SeedOffers(const std::string& kind, const std::vector<std::string>& records) = 0;

    // Throws StoreError when the database cannot answer (health checks).
    virtual void Ping() = 0;

    // How many transactions of posts are best written at the same time.
    virtual int concurrentWriters() const { return 1; }

  protected:
    // Runs one of the list queries, whose rows are name, picture and value.
    virtual std::vector<ListRow> ReadList(const char* sql, const queries::Arguments& args) = 0;
};

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL; anything else is a SQLite file path, with an
// optional "sqlite:" in front.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database);

}  // namespace vantrek::score
