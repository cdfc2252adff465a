/*
 * Shows the new best score beside a copy of the current character, then hands over to the next
 * page. CallStart has to run each time the page opens: it sets the texts, starts the score effect
 * and replaces the copy in myHero. Update moves that copy and turns the back key into a tap, and
 * TapToContinue leaves through MovePageOver, which swaps the containers held in Modules and starts
 * the next page by name.
 */
#include "game/online/PageHighScore.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/graphics/ShadowFixed.h"
#include "game/hero/HeroController.h"
#include "game/localisation/LanguageLabel.h"
#include "game/online/HeroStand.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/visual/EffectUpScore.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageHighScore);

// These strings are the names used by the page's JSON and by calls made by name, so renaming one
// here also means changing the data and callers that use it.
void PageHighScore::Reflect(ClassBuilder<PageHighScore>& t) {
    t.Field("textHighScore", &PageHighScore::textHighScore)
        .Field("myHero", &PageHighScore::myHero,
               Optional{"the character on the stand, made when the page opens"})
        .Field("pointBeginHero", &PageHighScore::pointBeginHero)
        .Field("angleBeginHero", &PageHighScore::angleBeginHero)
        .Field("pointShowHero", &PageHighScore::pointShowHero)
        .Field("speedMove", &PageHighScore::speedMove)
        .Field("textTitleHighScore", &PageHighScore::textTitleHighScore)
        .Field("textTapToContinue", &PageHighScore::textTapToContinue)
        .Method("CallStart", &PageHighScore::CallStart)
        .Method("TapToContinue", &PageHighScore::TapToContinue)
        .Method("MovePageOver", &PageHighScore::MovePageOver)
        .Method("ChangeAllLanguage", &PageHighScore::ChangeAllLanguage);
}

void PageHighScore::ChangeAllLanguage() {
    LanguageLabel::Title(textTitleHighScore.Get(), AllLanguages::otherNewHighScore);
    LanguageLabel::Title(textTapToContinue.Get(), AllLanguages::otherTapContinue);
}

void PageHighScore::CallStart() {
    ChangeAllLanguage();
    // The effect gets Modules::totalScore as it is now, so the new record must be stored there
    // before the page opens.
    if (EffectUpScore* up = textHighScore.Get()) up->StartEffect(Modules::totalScore);
    if (GameObject* shown = myHero.Get()) {
        if (auto* shadow = shown->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
        world().Destroy(shown);
    }
    // Cleared before the return below, so that without a current character myHero is empty and
    // Update moves nothing.
    myHero = {};
    const GameObject* model = HeroStand::CurrentCharacter();
    if (!model) return;
    // Without a start point the copy begins at the zero vector and still heads for pointShowHero
    // from there.
    const Vector3 place = pointBeginHero ? pointBeginHero->transform.position() : Vector3{};
    GameObject* copy = world().Instantiate(*model, Modules::containHighScore.Get(), place);
    copy->SetActive(true);
    copy->transform.SetEulerAngles(angleBeginHero);
    myHero = copy;
    if (auto* hero = copy->GetComponent<HeroController>()) {
        hero->SetupShowMenu(1);
        hero->CallAniMenu(hero->aniRunNormal, 1, true);
    }
}

void PageHighScore::Update() {
    // The step is scaled by the frame time, so the pace doesn't depend on the frame rate: at
    // speedMove 3, a frame of 0.02 s moves the hero by at most 0.06.
    if (GameObject* hero = myHero.Get(); hero && pointShowHero)
        hero->transform.SetPosition(Vector3::MoveTowards(
            hero->transform.position(), pointShowHero->transform.position(), speedMove * Time::deltaTime()));
    if (Input::GetKeyDown(Input::kBackKey)) TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    if (Modules::totalMysteryBox >= 1) {
        // Set before the box page's CallStart runs, so that the value is already there when that
        // page starts.
        Modules::nextPageOpenBox = "ShowAchievement";
        SetShown(Modules::containOpenBox.Get(), true);
        SetShown(Modules::containHighScore.Get(), false);
        CallOnChild(Modules::containOpenBox.Get(), "MainCamera", "PageOpenMysteryBox", "CallStart");
        return;
    }
    SetShown(Modules::containAchievement.Get(), true);
    SetShown(Modules::containHighScore.Get(), false);
    CallOnChild(Modules::containAchievement.Get(), "MainCamera", "PageAchievement", "CallStart");
}

}  // namespace vantrek
