#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The opponent panel of a race's head-up display (`Modules::panelViewEnemy`): the opponent's picture
// during the race, then the big result. The first end event of a race decides it (`statusRun`), counts
// it, grants the win bonus and banks the run at once, so nothing is lost if the game stops before the
// result box; `HideEffect` follows `timeShowResult` seconds later with the banner, the result model and
// the result box.
//
// JSON: {"type": "RunEffectViewEnemy", "textMessage": "Path", "colorWin": [0, 1, 0, 1],
//        "colorLose": [1, 0, 0, 1], "audioEffect": "clip", "avatarEnemy": "Path", "nameEnemy": "Path",
//        "imageCheck": "Path", "imageLoading": "Path", "timeShowResult": 2.5}
class RunEffectViewEnemy : public Component {
    VANTREK_COMPONENT(RunEffectViewEnemy)
    static void Reflect(ClassBuilder<RunEffectViewEnemy>& t);

    Ref<Text> textMessage;
    Color colorWin{0, 1, 0, 1};
    Color colorLose{1, 0, 0, 1};
    std::shared_ptr<const AudioClip> audioEffect;
    Ref<Image> avatarEnemy;
    // The opponent's name beside its picture.
    Ref<Text> nameEnemy;
    Ref<Image> imageCheck;
    Ref<GameObject> imageLoading;
    float timeShowResult = 2.5f;

    bool statusRun = false;
    Ref<GameObject> modelResultOnline;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();
    // Adds what the run collected since the last call to the wallet and keeps the better score, saved.
    void BankRace();

  private:
    void GrantWinBonus();
    void ShowResultModel(bool win);
    int coinsBanked_ = 0;
};

}  // namespace vantrek
