// The opponent to beat in a run: the last of the opponent lists (the lowest score still at least the
// player's best), or the player's own best when there is none. The track counts down to it and brings
// on the next one (TerrainController.Rival.cpp).
#include <algorithm>
#include <cctype>

#include "engine/ui/Image.h"
#include "game/localisation/LanguageLabel.h"
#include "game/online/AvatarPicture.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

namespace {

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

template <class T>
T* ChildOf(GameObject* panel, const char* name) {
    GameObject* child = panel ? panel->FindDeep(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void PageMainGame::CheckAvatarEnemy() {
    // The list is loaded at the reset before the run; it is awaited for up to maxTime seconds.
    if (Modules::fbHighScore.empty() && ++Runtime <= maxTime) {
        Invoke("CheckAvatarEnemy", 1);
        return;
    }
    Runtime = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    if (Modules::startViewOnline) {
        // The race's start has reset the panel already; resetting it now, up to maxTime seconds into the
        // race, would wipe a result decided meanwhile and leave the race without its result box.
        SetShown(Modules::panelViewEnemy.Get(), true);
    } else {
        SetShown(Modules::panelHighScoreNow.Get(), true);
    }
    Modules::totalScoreNow = Modules::totalScore;
    GameObject* panel = Modules::panelHighScoreNow.Get();
    auto* avatar = ChildOf<Image>(panel, "Avatar");
    auto* name = ChildOf<Text>(panel, "TextHighScore");
    const std::size_t count =
        std::min({Modules::fbHighScore.size(), Modules::fbNameEnemy.size(), Modules::fbAvatarEnemy.size()});
    if (count == 0) {
        const bool ownPicture = !Modules::fbMyAvatar.empty();
        if (avatar) avatar->SetSprite(ownPicture ? Modules::fbMyAvatar : Modules::iconAvatarNull);
        if (name)
            name->text =
                ownPicture ? UpperCase(Modules::fbName) : LanguageLabel::Current(AllLanguages::playHighScore);
        return;
    }
    if (avatar) avatar->SetSprite(Modules::iconAvatarNull);
    StartRoutine(LoadImage(Modules::fbAvatarEnemy[count - 1]));
    if (name) name->text = UpperCase(Modules::fbNameEnemy[count - 1]);
    Modules::totalScoreNow = Modules::fbHighScore[count - 1];
}

Routine PageMainGame::LoadImage(std::string url) {
    Routine download = AvatarPicture::Download(std::move(url), [](std::shared_ptr<Texture> picture) {
        if (auto* avatar = ChildOf<Image>(Modules::panelHighScoreNow.Get(), "Avatar"))
            avatar->picture = AvatarPicture::Corner(std::move(picture));
    });
    co_await download;
}

}  // namespace vantrek
