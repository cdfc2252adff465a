#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The score server's SQL, shared by every backend. Placeholders are $1, $2, ... in the order they first
// appear, which PostgreSQL reads by number and SQLite binds by that same order; the statements use only
// what both understand (ON CONFLICT upserts, CASE instead of MAX/GREATEST).
namespace vantrek::score {
struct ScorePost;
}

namespace vantrek::score::queries {

// A statement that spans lines stands in parentheses, so that no compiler takes it for a missing comma.
inline constexpr const char* kSchema[] = {
    ("CREATE TABLE IF NOT EXISTS scores ("
     " game TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL, avatar TEXT NOT NULL,"
     " score BIGINT NOT NULL, country TEXT NOT NULL, wins BIGINT NOT NULL, losses BIGINT NOT NULL,"
     " fails BIGINT NOT NULL, reached BIGINT NOT NULL, PRIMARY KEY (game, id_user))"),
    "CREATE INDEX IF NOT EXISTS scores_best ON scores (game, score DESC, reached)",
    "CREATE INDEX IF NOT EXISTS scores_country ON scores (game, country, score DESC, reached)",
    "CREATE INDEX IF NOT EXISTS scores_wins ON scores (game, wins DESC, losses, reached)",
    ("CREATE TABLE IF NOT EXISTS offers ("
     " kind TEXT NOT NULL, position BIGINT NOT NULL, record TEXT NOT NULL, PRIMARY KEY (kind, position))"),
};

// A lower score never lowers the best one; `reached` is when the best was first reached, so that of two
// equal scores the earlier stays ahead.
inline constexpr const char* kUpsert =
    "INSERT INTO scores (game, id_user, name, avatar, score, country, wins, losses, fails, reached)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
    " ON CONFLICT (game, id_user) DO UPDATE SET"
    " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"
    " reached = CASE WHEN excluded.score > scores.score THEN excluded.reached ELSE scores.reached END,"
    " score = CASE WHEN excluded.score > scores.score THEN excluded.score ELSE scores.score END,"
    " wins = scores.wins + excluded.wins, losses = scores.losses + excluded.losses,"
    " fails = scores.fails + excluded.fails";

inline constexpr const char* kBestScores =
    "SELECT name, avatar, score FROM scores WHERE game = $1"
    " ORDER BY score DESC, reached, id_user LIMIT $2";

inline constexpr const char* kBestScoresOfCountry =
    "SELECT name, avatar, score FROM scores WHERE game = $1 AND country = $2"
    " ORDER BY score DESC, reached, id_user LIMIT $3";

inline constexpr const char* kMultiplayerRanking =
    "SELECT name, avatar, wins FROM scores WHERE game = $1 AND wins + losses + fails > 0"
    " ORDER BY wins DESC, losses, reached, id_user LIMIT $2";

inline constexpr const char* kFind =
    "SELECT name, avatar, score, country, wins, losses, fails FROM scores WHERE game = $1 AND id_user = $2";

inline constexpr const char* kOffers = "SELECT record FROM offers WHERE kind = $1 ORDER BY position";

inline constexpr const char* kOfferCount = "SELECT COUNT(*) FROM offers WHERE kind = $1";

inline constexpr const char* kInsertOffer =
    "INSERT INTO offers (kind, position, record) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING";

inline constexpr const char* kPing = "SELECT 1";

// A statement's arguments, in placeholder order.
using Value = std::variant<int64_t, std::string>;
using Arguments = std::vector<Value>;

// The arguments of kUpsert for one post.
Arguments UpsertArguments(const ScorePost& post, int64_t reached);

}  // namespace vantrek::score::queries
