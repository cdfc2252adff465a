/*
 * Turns a score post into kUpsert's arguments; their order must match $1 to $10, with `reached`
 * last.
 */
#include "server/score/ScoreQueries.h"

#include "server/score/ScoreStore.h"

namespace vantrek::score::queries {

Arguments UpsertArguments(const ScorePost& post, int64_t reached) {
    return {post.table,   post.idUser, post.name, post.avatar, post.score,
            post.country, post.win,    post.lose, post.fail,   reached};
}

}  // namespace vantrek::score::queries
