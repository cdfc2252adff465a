/*
 * Moves the score marker from one friend to the next as the player overtakes them, with a short
 * pop-up for the one passed. UpdateRivalMarker compares the session score with the target and,
 * once it is reached, calls PassRival, which works through three parallel friend lists from the
 * back. CreateEffectAvatar and LoadImage keep the time of their last run and ignore calls that
 * follow too closely.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/Sprite.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/AvatarPicture.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

namespace {

Image* AvatarOf(GameObject* panel) {
    GameObject* avatar = panel ? panel->Find("Avatar") : nullptr;
    return avatar ? avatar->GetComponent<Image>() : nullptr;
}

Text* NameOf(GameObject* panel) {
    GameObject* name = panel ? panel->Find("TextHighScore") : nullptr;
    return name ? name->GetComponent<Text>() : nullptr;
}

std::string UpperCase(std::string text) {
    // toupper is undefined for negative char values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// The marker counts down to the next friend's score; passing it pops up that friend and brings on
// the next one, best last.
void TerrainController::UpdateRivalMarker() {
    // Reaching the target exactly counts as passing it. The remainder is rounded, so the marker
    // can read 0 while 0.4 points are still missing.
    if (Modules::scorePlayer < Modules::totalScoreNow) {
        if (Modules::textHighScore)
            Modules::textHighScore->text = std::to_string(
                static_cast<long long>(std::nearbyint(Modules::totalScoreNow - Modules::scorePlayer)));
        return;
    }
    PassRival();
}

// The last entry of the lists is the current target and the one before it comes next. With scores
// {900, 500, 300}, passing 300 makes 500 the target and leaves {900, 500}; with a single entry,
// the panel is switched off.
void TerrainController::PassRival() {
    GameObject* panel = Modules::panelHighScoreNow.Get();
    Image* avatar = AvatarOf(panel);
    // Held before the placeholder replaces it below, so the pop-up still shows the friend just
    // passed.
    std::shared_ptr<const Sprite> currentPicture = avatar ? avatar->picture : nullptr;
    if (Modules::fbHighScore.empty() || Modules::fbNameEnemy.empty() || Modules::fbAvatarEnemy.empty()) {
        // The target was the player's own best.
        auto language = static_cast<size_t>(Modules::indexLanguage);
        const LanguageTextList& words = AllLanguages::playHighScore;
        CreateEffectAvatar(currentPicture, language < words.size() ? words[language] : "");
        panel->SetActive(false);
        return;
    }
    Text* name = NameOf(panel);
    CreateEffectAvatar(currentPicture, name ? name->text : "");
    size_t count =
        std::min({Modules::fbHighScore.size(), Modules::fbNameEnemy.size(), Modules::fbAvatarEnemy.size()});
    if (count < 2) {
        panel->SetActive(false);
    } else {
        if (avatar) avatar->SetSprite(Modules::iconAvatarNull);
        StartRoutine(LoadImage(Modules::fbAvatarEnemy[count - 2]));
        if (name) name->text = UpperCase(Modules::fbNameEnemy[count - 2]);
        Modules::totalScoreNow = Modules::fbHighScore[count - 2];
    }
    Modules::fbHighScore.pop_back();
    Modules::fbNameEnemy.pop_back();
    Modules::fbAvatarEnemy.pop_back();
}

void TerrainController::CreateEffectAvatar(std::shared_ptr<const Sprite> newSprite,
                                           const std::string& newName) {
    // The second test lets the first call through even when the clock stands below 0.2 s.
    if (Time::time() - oldTimeEffect < 0.2f && oldTimeEffect > 0) return;
    oldTimeEffect = Time::time();
    if (!effectAvatar) return;
    GameObject* popUp = world().Instantiate(*effectAvatar, containEffectAvatar.Get(), Vector3{}, false);
    if (Image* avatar = AvatarOf(popUp)) {
        if (newSprite) avatar->picture = std::move(newSprite);
    }
    if (Text* name = NameOf(popUp)) name->text = newName;
    world().Destroy(popUp, 1);
}

// The url is taken by value because PassRival pops the entry it came from right after starting
// this routine.
Routine TerrainController::LoadImage(std::string url) {
    if (Time::time() - oldTimeLoad < 0.2f && oldTimeLoad > 0) co_return;
    oldTimeLoad = Time::time();
    Routine download = AvatarPicture::Download(std::move(url), [](std::shared_ptr<Texture> picture) {
        if (Image* avatar = AvatarOf(Modules::panelHighScoreNow.Get()))
            avatar->picture = AvatarPicture::Corner(std::move(picture));
    });
    co_await download;
}

}  // namespace vantrek
