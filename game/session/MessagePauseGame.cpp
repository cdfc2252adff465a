/*
 * Stops the game clock while the pause box is up and offers two ways out. Resuming leaves the
 * clock at 0 and starts MessageTimeCount, whose number restarts it at the end; going home restarts
 * it at once, banks the run and resets the page. The back key takes the resume path.
 */
#include "game/session/MessagePauseGame.h"

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/MessageTimeCount.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessagePauseGame);

void MessagePauseGame::Reflect(ClassBuilder<MessagePauseGame>& t) {
    t.Field("countTimeResume", &MessagePauseGame::countTimeResume)
        .Field("effectCount", &MessagePauseGame::effectCount)
        .Field("textSetting", &MessagePauseGame::textSetting)
        .Field("textGoHome", &MessagePauseGame::textGoHome)
        .Field("textButUpVideo", &MessagePauseGame::textButUpVideo);
    t.Method("ShowMessageBox", &MessagePauseGame::ShowMessageBox)
        .Method("UpdateLanguages", &MessagePauseGame::UpdateLanguages)
        .Method("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick)
        .Method("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
}

// Found through the page on the main camera, so it works without an instance; a missing page or
// box counts as closed. The count-down asks this before it restarts the clock.
bool MessagePauseGame::IsOpen() {
    const PageMainGame* page = PageMainGame::OnMainCamera();
    const GameObject* box = page ? page->mesPauseGame.Get() : nullptr;
    return box && box->activeInHierarchy();
}

void MessagePauseGame::ShowMessageBox() {
    // Remembered so that Update can ignore the key press that opened the box, which still reads as
    // down in the same frame.
    openedFrame_ = Time::frameCount();
    UpdateLanguages();
    Time::SetTimeScale(0);
}

void MessagePauseGame::UpdateLanguages() {
    LanguageLabel::Title(textSetting.Get(), AllLanguages::playSetting);
    LanguageLabel::Title(textGoHome.Get(), AllLanguages::playGoHome);
    LanguageLabel::Title(textButUpVideo.Get(), AllLanguages::menuUpVideo);
}

void MessagePauseGame::Update() {
    // The back key resumes, as the box's own resume button does, unless it opened the box in this frame,
    // the settings are open over the box, or the box is already closing (the count-down is up).
    if (!Input::GetKeyDown(Input::kBackKey) || Time::frameCount() == openedFrame_) return;
    // An active holder means a resume is under way; a second press would start another number
    // beside the first.
    if (countTimeResume && countTimeResume->activeSelf()) return;
    const PageMainGame* page = PageMainGame::OnMainCamera();
    if (page && page->mesSetting && page->mesSetting->activeSelf()) return;
    ButtonCloseClick();
}

void MessagePauseGame::ButtonCloseClick() {
    FireTrigger(&gameObject(), "TriClose");
    if (GameObject* holder = countTimeResume.Get()) {
        holder->SetActive(true);
        if (auto* count = holder->GetComponent<MessageTimeCount>()) {
            // The template has to be set before StartCount, which clones it straight away.
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
    Modules::CheckShowAds();
    // No count-down runs on this path, so the clock is restarted here.
    Time::SetTimeScale(1);
    // The stored score only rises: a run of 1200 replaces 900 and is saved, while an equal or
    // lower one writes nothing.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::BankRun();
    gameObject().SetActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

}  // namespace vantrek
