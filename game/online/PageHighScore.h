#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace vantrek {

class EffectUpScore;

// The "new high score" page between a record run and the leaderboard: the new best counting up and the
// character running in to its place. A tap (or the back key) goes on to the mystery boxes when there
// are any, else to the leaderboard.
//
// JSON: {"type": "PageHighScore", "textHighScore": "/Path#EffectUpScore", "pointBeginHero": "/Path",
//        "angleBeginHero": [0, 200, 0], "pointShowHero": "/Path", "speedMove": 3,
//        "textTitleHighScore": "/Path", "textTapToContinue": "/Path"}
class PageHighScore : public Component {
    VANTREK_COMPONENT(PageHighScore)
    static void Reflect(ClassBuilder<PageHighScore>& t);

    Ref<EffectUpScore> textHighScore;
    Ref<GameObject> myHero;
    Ref<GameObject> pointBeginHero;
    Vector3 angleBeginHero{0, 180, 0};
    Ref<GameObject> pointShowHero;
    float speedMove = 3;
    Ref<Text> textTitleHighScore, textTapToContinue;

    void CallStart();
    void Update() override;
    void TapToContinue();
    void MovePageOver();
    void ChangeAllLanguage();
};

}  // namespace vantrek
