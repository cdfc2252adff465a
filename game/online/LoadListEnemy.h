#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/online/ScoreClient.h"

namespace vantrek {

// Loads the opponents to beat in the next run at every game reset: the players of the country list (or,
// with the competitor setting on friends, the social network's friends) whose best scores are at least
// the player's own, best first, into Modules::fbNameEnemy, fbAvatarEnemy and fbHighScore. The score is
// posted first so that the list is fresh; a post that fails is tried again every `retryPostSeconds`,
// and the list is fetched all the same.
//
// JSON: {"type": "LoadListEnemy", "retryPostSeconds": 5}
class LoadListEnemy : public Component {
    VANTREK_COMPONENT(LoadListEnemy)
    static void Reflect(ClassBuilder<LoadListEnemy>& t);

    bool statusPost = false;
    // The last post has been answered, accepted or not.
    bool postEnded = false;
    float retryPostSeconds = 5;

    void CallStart();
    void PostScore();
    void PostScoreWorld();
    void PostScoreFBNew();
    void GetScoreFBNew();
    void Update() override;

    // Fills the opponent lists from a country list: the rows whose value is a whole number at least the
    // player's best score, in the order given, except the player's own row (their name, picture and
    // best score), which is left out once.
    static void FillOpponents(const std::vector<ScoreRow>& rows);

  private:
    Routine PostScoreRoutine();
    Routine GetScoreCountry();
};

}  // namespace vantrek
