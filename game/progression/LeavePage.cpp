/*
 * Swaps whole page containers, showing the target before hiding `page`. Play and GoHome share
 * BackToMainPage and both call ResetGame when the state is `over`; otherwise Play goes on to
 * CheckTapNow and GoHome does nothing more. Rank goes straight to the achievement container and
 * calls CallStart once it is shown.
 */
#include "game/progression/LeavePage.h"

#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

namespace {

void BackToMainPage(GameObject* page) {
    SetShown(Modules::containMainGame.Get(), true);
    SetShown(page, false);
}

}  // namespace

void LeavePage::Play(GameObject* page, const SoundClip& sound) {
    Modules::PlayAudioClipFree(sound, false);
    // Set ahead of the page change, so it is already true when ResetGame or CheckTapNow runs.
    Modules::autoTapPlay = true;
    BackToMainPage(page);
    PageMainGame* main = PageMainGame::OnMainCamera();
    if (!main) return;
    if (Modules::statusGame == StatusGame::over)
        main->ResetGame();
    else
        main->CheckTapNow();
}

void LeavePage::GoHome(GameObject* page) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    BackToMainPage(page);
    if (PageMainGame* main = PageMainGame::OnMainCamera(); main && Modules::statusGame == StatusGame::over)
        main->ResetGame();
}

void LeavePage::Rank(GameObject* page) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    SetShown(Modules::containAchievement.Get(), true);
    SetShown(page, false);
    CallOnChild(Modules::containAchievement.Get(), "MainCamera", "PageAchievement", "CallStart");
}

}  // namespace vantrek
