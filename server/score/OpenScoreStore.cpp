/*
 * Chooses the store by the address prefix. PostgreSQL gets the address whole; anything else is a
 * SQLite file name, with "sqlite:" cut off, and an empty name throws.
 */
#include "server/score/PostgresScoreStore.h"
#include "server/score/ScoreStore.h"
#include "server/score/SqliteScoreStore.h"

namespace vantrek::score {

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return std::make_unique<PostgresScoreStore>(database);
    std::string file = database.starts_with("sqlite:") ? database.substr(7) : database;
    if (file.empty()) throw StoreError("no database file given");
    return std::make_unique<SqliteScoreStore>(file);
}

}  // namespace vantrek::score
