/*
 * Carries a race from its end to the result box. ResetView restores the racing look and clears the
 * per-race state; it has to run before the next race, since StartView ignores calls while
 * statusRun is set. StartView counts the result, pays what is due and schedules HideEffect, which
 * stops the run, banks again and opens the box. The title and bonus reach HideEffect through
 * stringTitle and bonusCoins, and the outcome through mesWin.
 */
#include "game/multiplayer/RunEffectViewEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/hero/HeroController.h"
#include "game/localisation/LanguageLabel.h"
#include "game/multiplayer/ColorBGWinLose.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/RaceBonus.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RunEffectViewEnemy);

void RunEffectViewEnemy::Reflect(ClassBuilder<RunEffectViewEnemy>& t) {
    t.Field("textMessage", &RunEffectViewEnemy::textMessage)
        .Field("colorWin", &RunEffectViewEnemy::colorWin)
        .Field("colorLose", &RunEffectViewEnemy::colorLose)
        .Field("audioEffect", &RunEffectViewEnemy::audioEffect)
        .Field("avatarEnemy", &RunEffectViewEnemy::avatarEnemy)
        .Field("nameEnemy", &RunEffectViewEnemy::nameEnemy)
        .Field("imageCheck", &RunEffectViewEnemy::imageCheck)
        .Field("imageLoading", &RunEffectViewEnemy::imageLoading)
        .Field("timeShowResult", &RunEffectViewEnemy::timeShowResult)
        .Field("statusRun", &RunEffectViewEnemy::statusRun)
        .Field("mesWin", &RunEffectViewEnemy::mesWin)
        .Field("stringTitle", &RunEffectViewEnemy::stringTitle)
        .Field("bonusCoins", &RunEffectViewEnemy::bonusCoins);
    t.Method("ResetView", &RunEffectViewEnemy::ResetView)
        .Method("StartView", &RunEffectViewEnemy::StartView)
        .Method("HideEffect", &RunEffectViewEnemy::HideEffect)
        .Method("BankRace", &RunEffectViewEnemy::BankRace);
}

namespace {

// Clears the two competing triggers before setting the wanted one, so a request still pending from
// an earlier state cannot pull the panel into the wrong animation.
void Triggers(GameObject& panel, const std::string& set, const char* reset1, const char* reset2) {
    auto* machine = panel.GetComponent<Animator>();
    if (!machine) return;
    machine->ResetTrigger(reset1);
    machine->ResetTrigger(reset2);
    machine->SetTrigger(set);
}

}  // namespace

void RunEffectViewEnemy::ResetView() {
    RacePictures::Show(avatarEnemy.Get(), RacePictures::enemyAvatar);
    if (Text* name = nameEnemy.Get()) name->text = NetworkMagnager::OpponentName();
    Triggers(gameObject(), "TriClose", "TriWin", "TriLose");
    if (Image* check = imageCheck.Get()) check->SetSprite(std::string());
    SetShown(imageLoading.Get(), true);
    // A hide still scheduled from the previous race would otherwise close the panel in the middle
    // of the new one.
    CancelInvoke("HideEffect");
    statusRun = false;
    // BankRace pays the difference between coinPlayer and this mark, so zero fits a race whose
    // coin counter also starts at zero.
    coinsBanked_ = 0;
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    // A later end event changes nothing: a win followed by a lost connection stays a win and is
    // counted once.
    if (statusRun) return;
    statusRun = true;
    // The panel may not be showing yet (a race that ends in its first second): the result needs it.
    gameObject().SetActive(true);
    mesWin = gameWin;
    Text* label = textMessage.Get();
    if (gameWin) {
        Triggers(gameObject(), "TriWin", "TriLose", "TriClose");
        if (label) {
            label->text = "YOU\nWIN";
            label->color = colorWin;
        }
        Modules::winNow += 1;
        // GrantWinBonus writes these two only when coins are due, so without the reset an earlier
        // bonus would be announced again.
        stringTitle.clear();
        bonusCoins = 0;
        GrantWinBonus();
    } else {
        Triggers(gameObject(), "TriLose", "TriWin", "TriClose");
        if (label) {
            label->text = "YOU\nLOSE";
            label->color = colorLose;
        }
        Modules::loseNow += 1;
    }
    NetworkMagnager::PostRaceCounters();
    if (audioEffect) Modules::PlayAudioClipFree(audioEffect, false);
    BankRace();
    Invoke("HideEffect", timeShowResult);
}

void RunEffectViewEnemy::GrantWinBonus() {
    // At the cap the win adds no count and no bonus, and nothing is saved here.
    if (Modules::totalWin >= RaceBonus::kMostWinsCounted) return;
    Modules::totalWin += 1;
    // The count passed in already includes this win, so the first win is looked up as 1 when
    // totalWin was 0.
    const RaceBonus bonus = RaceBonus::ForWin(Modules::totalWin, Modules::bonusWin);
    Modules::bonusWin = bonus.bonusWin;
    if (bonus.coins > 0) {
        bonusCoins = bonus.coins;
        stringTitle = LanguageLabel::Current(AllLanguages::playWinXTimes);
        // Fills every question mark in the translated title. The search resumes at the spot just
        // filled, so winsShown must not contain a question mark itself, or the loop would not end.
        for (auto at = stringTitle.find('?'); at != std::string::npos; at = stringTitle.find('?', at))
            stringTitle.replace(at, 1, bonus.winsShown);
        // Paid now with the count it belongs to; the banner only shows it.
        Modules::totalCoin += bonus.coins;
        Modules::SaveCoin();
    }
    Modules::SaveBonusWinFirst();
}

void RunEffectViewEnemy::BankRace() {
    // Pays only what changed since the last call, which makes repeated calls harmless. With 30
    // coins at the result and 42 when the panel hides, the first call adds 30 and the second 12. A
    // count that has dropped takes the difference back out of the wallet.
    if (Modules::coinPlayer != coinsBanked_) {
        Modules::totalCoin += Modules::coinPlayer - coinsBanked_;
        coinsBanked_ = Modules::coinPlayer;
        Modules::SaveCoin();
        Modules::SaveRunStock();
    }
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
}

void RunEffectViewEnemy::HideEffect() {
    gameObject().SetActive(false);
    SetShown(Modules::panelHighScoreNow.Get(), true);
    PageMainGame* page = PageMainGame::OnMainCamera();
    // The race's run ends here, won or lost (a lost connection, a kick): a character still running
    // stops, and the track stands still under the result rather than running it into the next obstacle
    // and on to a continue offer.
    if (Modules::statusGame != StatusGame::over)
        CallOn(Modules::mainCharacter.Get(), "HeroController", "SetStopGame");
    // Set after the test above, which needs the state the race ended in.
    Modules::statusGame = StatusGame::stop;
    // The winner ran on until now.
    BankRace();
    if (page) SetShown(page->containUIPlay.Get(), false);
    // A loss passes fixed values because stringTitle and bonusCoins may still hold those of an
    // earlier win.
    if (mesWin)
        Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
    else
        Modules::ShowMessageWinLose(1, "", 0);
    ShowResultModel(mesWin);
    Modules::startViewOnline = false;
}

void RunEffectViewEnemy::ShowResultModel(bool win) {
    GameObject* parent = Modules::parentResultOnline.Get();
    // The previous model goes first, even when no new one can be built, so an old result is not
    // left standing beside the new one.
    if (GameObject* old = modelResultOnline.Get()) world().Destroy(old);
    modelResultOnline = {};
    GameObject* character = Modules::mainCharacter.Get();
    auto* hero = character ? character->GetComponent<HeroController>() : nullptr;
    GameObject* model = hero ? (win ? hero->modelIdelWin : hero->modelIdelLose).Get() : nullptr;
    if (model && parent) {
        // The hero's own model stays untouched; the copy is straightened, scaled to 1 and switched
        // on whatever state its source was in.
        GameObject* copy = world().Instantiate(*model, parent, Vector3{0, 0, 0}, false);
        copy->transform.localRotation = Quaternion::identity();
        copy->transform.localScale = Vector3{1, 1, 1};
        copy->SetActive(true);
        modelResultOnline = copy;
    }
    if (parent) {
        if (auto* colours = parent->GetComponent<ColorBGWinLose>()) colours->SetColor(win);
        parent->SetActive(true);
    }
    // The box opens even when the model or its parent is absent, so the player still gets a
    // result.
    if (GameObject* box = Modules::resultOnlineBox.Get()) {
        box->SetActive(true);
        FireTrigger(box, "TriOpen");
        CallOn(box, "MessageResultOnline", "ShowMessageBox");
    }
}

}  // namespace vantrek
