/*
 * Pairs each list query with its arguments and leaves running it to the backend's ReadList. The
 * arguments follow the order of the query's placeholders; the limit is widened because numbers are
 * passed as int64_t.
 */
#include "server/score/ScoreStore.h"

namespace vantrek::score {

std::vector<ListRow> ScoreStore::BestScores(const std::string& table, int limit) {
    return ReadList(queries::kBestScores, {table, int64_t{limit}});
}

std::vector<ListRow> ScoreStore::BestScoresOfCountry(const std::string& table, const std::string& country,
                                                     int limit) {
    return ReadList(queries::kBestScoresOfCountry, {table, country, int64_t{limit}});
}

std::vector<ListRow> ScoreStore::MultiplayerRanking(const std::string& table, int limit) {
    return ReadList(queries::kMultiplayerRanking, {table, int64_t{limit}});
}

}  // namespace vantrek::score
