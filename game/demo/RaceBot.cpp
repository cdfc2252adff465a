/*
 * Update takes the bot round a cycle of search, race and result, with racing_ telling whether a
 * race is under way. A set startViewOnline begins the race and the scene's run, a game over makes
 * the bot leave the room, and being out of the room closes the race and counts it. After that the
 * hidden search box starts the next search.
 */
#include "game/demo/RaceBot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/demo/HeroRun.h"
#include "game/multiplayer/MessageFindOpponent.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RaceBot);

void RaceBot::Reflect(ClassBuilder<RaceBot>& t) {
    t.Field("search", &RaceBot::search)
        .Field("namePrefix", &RaceBot::namePrefix)
        .Field("racesWon", &RaceBot::racesWon)
        .Field("racesLost", &RaceBot::racesLost);
}

Texture RaceBot::Badge(int size) {
    Texture badge(size, size);
    const Color back{0.18f, 0.44f, 0.85f, 1}, mark{1, 0.85f, 0.3f, 1};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A "B" of two bowls and a stem, drawn in the middle half of the badge.
            const float u = static_cast<float>(x) / static_cast<float>(size) - 0.5f;
            const float v = static_cast<float>(y) / static_cast<float>(size) - 0.5f;
            const bool stem = u > -0.2f && u < -0.1f && v > -0.3f && v < 0.3f;
            // Folds the two halves onto one bowl centred 0.15 from the middle. The ring value is 1
            // on an ellipse of radii 0.2 across and 0.15 up: at dy 0, u 0.08 gives 0.0324 / 0.04 =
            // 0.81 and is drawn, while u 0 gives 0.25 and stays the hole.
            const float dy = v > 0 ? v - 0.15f : v + 0.15f;
            const float ring = (u + 0.1f) * (u + 0.1f) / 0.04f + dy * dy / 0.0225f;
            const bool bowl = u > -0.1f && ring > 0.45f && ring < 1.0f;
            badge.SetPixel(x, y, stem || bowl ? mark : back);
        }
    return badge;
}

void RaceBot::Start() {
    // A name that is already set is kept; only an empty one gets the prefix and a random number.
    if (Modules::namePlayOnline.empty())
        Modules::namePlayOnline = namePrefix + std::to_string(Random::Range(100, 1000));
    RacePictures::myAvatar =
        RacePictures::WholeSprite(std::make_shared<Texture>(Badge(RacePictures::kAvatarSize)));
    Log::Info("race bot ", Modules::namePlayOnline, ": searching");
    SearchAgain();
}

void RaceBot::SearchAgain() {
    GameObject* box = search.Get();
    if (!box) return;
    box->SetActive(true);
    CallOn(box, "MessageFindOpponent", "CallStart");
}

void RaceBot::Update() {
    RealtimeClient* client = NetworkMagnager::Client();
    if (!client) return;
    if (!racing_ && Modules::startViewOnline) {
        racing_ = true;
        Log::Info("race bot: the race starts");
        if (HeroRun* run = HeroRun::Current()) run->StartRun();
        return;
    }
    if (racing_ && client->InRoom() && Modules::statusGame == StatusGame::over) {
        // A crash ends the bot's race at once; its next run is not the race's.
        CallOn(Modules::networkManager.Get(), "NetworkMagnager", "CancelRoom");
        return;
    }
    // The race is counted once the room is gone, whoever left it: a run that is not over by then
    // is a win. This has to come before startViewOnline is cleared, which keeps the next frame
    // from starting another race.
    if (racing_ && !client->InRoom()) {
        racing_ = false;
        const bool won = Modules::statusGame != StatusGame::over;
        (won ? racesWon : racesLost) += 1;
        Modules::startViewOnline = false;
        Log::Info("race bot: ", won ? "won" : "lost", " (", racesWon, " won, ", racesLost, " lost)");
    }
    GameObject* box = search.Get();
    if (!racing_ && box && !box->activeSelf()) SearchAgain();
}

}  // namespace vantrek
