#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

// A free-reward box of the menu (CooldownKey, CooldownSkis): once the cool-down since the last claim is
// over, its button plays a rewarded video, and the video watched to the end pays. The claim moment is
// stored when the button is pressed, so the cool-down restarts whether or not a video comes. A claim
// moment in the future (the device clock was set back) counts as a claim made now: moving the clock
// never shortens the wait.
//
// JSON (either kind): {"type": "CooldownKey", "secondsCooldown": 15, "runProgress": "...", "textNumMenu":
// "...",
//        "messageBox": "...", "textTitle": "...", "textInfo": "...", "textStatus": "..."}
class CooldownReward : public Component {
    VANTREK_COMPONENT(CooldownReward)
    static void Reflect(ClassBuilder<CooldownReward>& t);

    int secondsCooldown = 15;
    Ref<Image> runProgress;
    Ref<Text> textNumMenu;
    Ref<GameObject> messageBox;
    bool allowClick = false;
    Ref<Text> textTitle;
    Ref<Text> textInfo;
    Ref<Text> textStatus;

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();
    void CallReward(bool obj);

  protected:
    // What tells the two boxes apart.
    struct FreeReward {
        const char* claimRecord;
        const char* itemBonusViewAds;
        const LanguageTextList& title;
        const LanguageTextList& info;
        const int& stock;
    };
    virtual FreeReward reward() const = 0;

  private:
    double SecondsSinceClaim() const;
};

}  // namespace vantrek
