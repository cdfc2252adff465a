#include "game/demo/RaceBot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/demo/HeroRun.h"
#include "game/multiplayer/NetworkMagnager.h"
#include "game/multiplayer/RunEffectViewEnemy.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RaceBot);

namespace {

// Bot names run from namePrefix1000 to namePrefix9999.
constexpr int kFirstNumber = 1000, kNumbers = 9000;

}  // namespace

void RaceBot::Reflect(ClassBuilder<RaceBot>& t) {
    t.Field("search", &RaceBot::search)
        .Field("namePrefix", &RaceBot::namePrefix)
        .Field("racesWon", &RaceBot::racesWon)
        .Field("racesLost", &RaceBot::racesLost);
}

void RaceBot::Awake() {
    Modules::LoadDataSave();
    if (!Prefs::HasKey("NetworkNamePlay")) {
        Modules::namePlayOnline = namePrefix + std::to_string(kFirstNumber + Random::Range(0, kNumbers));
        Modules::SaveNetworkNamePlay();
    }
    // It has no social account: its rows on the rankings carry its race name.
    Modules::fbName = Modules::namePlayOnline;
}

void RaceBot::Start() {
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
        Log::Info("race bot ", Modules::namePlayOnline, ": the race starts");
        if (HeroRun* run = HeroRun::Current()) run->StartRun();
        return;
    }
    if (racing_ && client->InRoom() && Modules::statusGame == StatusGame::over) {
        // A crash ends the bot's race at once; its next run is not the race's.
        CallOn(Modules::networkManager.Get(), "NetworkMagnager", "CancelRoom");
        return;
    }
    // The race is over once its result has been shown (or its run left the world, which has none).
    if (racing_ && !Modules::startViewOnline) RaceOver();
    GameObject* box = search.Get();
    if (!racing_ && box && !box->activeSelf()) SearchAgain();
}

void RaceBot::RaceOver() {
    racing_ = false;
    GameObject* panel = Modules::panelViewEnemy.Get();
    auto* result = panel ? panel->GetComponent<RunEffectViewEnemy>() : nullptr;
    const bool won = result && result->statusRun && result->mesWin;
    (won ? racesWon : racesLost) += 1;
    Log::Info("race bot ", Modules::namePlayOnline, ": ", won ? "won" : "lost", " (", racesWon, " won, ",
              racesLost, " lost)");
    // The winner's run was stopped with the result: a fresh one while it searches.
    if (HeroRun* run = HeroRun::Current()) run->StartRun();
}

}  // namespace vantrek
