#include "game/demo/Autopilot.h"

#include <algorithm>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/demo/HeroRun.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Autopilot);

namespace {

constexpr float kClear = std::numeric_limits<float>::max();
constexpr float kLaneWidth = 5;

// The power-ups it counts, by the flag that says one is on.
const std::pair<const char*, bool*> kPowerUps[] = {
    {"hoverboard", &Modules::useSkis}, {"sneaker", &Modules::usePower},     {"magnet", &Modules::useMagnet},
    {"jetpack", &Modules::useRocket},  {"trampoline", &Modules::useJumper}, {"xpoint", &Modules::useXPoint},
    {"hoverbike", &Modules::useCable}, {"roadBonus", &Modules::useBonus}};

}  // namespace

Json AutopilotRun::ToJson() const {
    return {{"distance", distance},
            {"seconds", seconds},
            {"coins", coins},
            {"powerUps", powerUps},
            {"cause", cause}};
}

void Autopilot::Reflect(ClassBuilder<Autopilot>& t) {
    t.Field("on", &Autopilot::on).Field("reactionTime", &Autopilot::reactionTime);
}

float Autopilot::LaneView::nearest() const {
    return std::min({low, middle, high});
}

HeroController* Autopilot::Hero() const {
    GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

float Autopilot::TrackSpeed() const {
    const TerrainController* track = TerrainController::Current();
    return track ? track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse : 0;
}

Autopilot::LaneView Autopilot::Look(int lane) const {
    const HeroController* hero = Hero();
    const float y = hero ? hero->transform().position().y : 0;
    const auto distanceAt = [&](float height) {
        RaycastHit hit;
        const Vector3 eye{static_cast<float>(lane) * kLaneWidth, y + height, 0};
        return Physics::Raycast(eye, Vector3::forward(), 60, Layers::Mask(Layers::kBarrier), hit)
                   ? hit.distance
                   : kClear;
    };
    return {distanceAt(0.4f), distanceAt(1.1f), distanceAt(1.8f)};
}

int Autopilot::ChooseMove() const {
    const HeroController* hero = Hero();
    if (!hero || Modules::useRocket || Modules::useCable || Modules::useJumper) return 0;
    const float speed = std::max(TrackSpeed(), 1.0f);
    const float soon = speed * reactionTime + 2;
    const int lane = hero->numberLaneNew;
    const LaneView here = Look(lane);
    if (here.nearest() > soon) return 0;
    const bool onlyLow = here.low <= soon && here.middle > soon && here.high > soon;
    const bool onlyHigh = here.high <= soon && here.low > soon;
    if (onlyLow && hero->doneJumpHero) return 3;
    if (onlyHigh) return hero->isDown ? 0 : 4;
    // Blocked: the neighbouring lane that is clear furthest, if it is clearer than this one.
    int best = 0;
    float bestClear = here.nearest();
    for (int step : {-1, 1}) {
        const int other = lane + step;
        if (other < -1 || other > 1) continue;
        const float clear = Look(other).nearest();
        if (clear > bestClear) {
            bestClear = clear;
            best = step;
        }
    }
    if (best != 0) return best < 0 ? 1 : 2;
    return hero->doneJumpHero ? 3 : 0;
}

void Autopilot::Watch(float dt) {
    current_.seconds += dt;
    current_.distance += TrackSpeed() * dt;
    current_.coins = Modules::coinPlayer;
    for (const auto& [name, flag] : kPowerUps) {
        if (*flag && !wasOn_[name]) current_.powerUps[name] += 1;
        wasOn_[name] = *flag;
    }
    const bool flying = Modules::statusGame == StatusGame::flyScene;
    if (flying && !wasOn_["balloon"]) current_.powerUps["balloon"] += 1;
    wasOn_["balloon"] = flying;
}

void Autopilot::CloseRun() {
    const HeroController* hero = Hero();
    const StatusHero status = hero ? hero->statusHero : StatusHero::run;
    switch (status) {
        case StatusHero::fallA:
            current_.cause = "crash";
            break;
        case StatusHero::fallB:
            current_.cause = "thrown";
            break;
        case StatusHero::fallC:
            current_.cause = "caught";
            break;
        default:
            current_.cause = "left the track";
            break;
    }
    runs.push_back(current_);
    current_ = AutopilotRun{};
    wasOn_.clear();
    recorded_ = true;
    restartIn_ = 1;
}

void Autopilot::Update() {
    if (!on) return;
    const float dt = Time::deltaTime();
    HeroController* hero = Hero();
    if (!hero) return;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over) {
        if (!recorded_) CloseRun();
        restartIn_ -= dt;
        if (restartIn_ <= 0 && HeroRun::Current() && HeroRun::Current()->StartRun()) {
            recorded_ = false;
            boardTried_ = false;
        }
        return;
    }
    if (status != StatusGame::play && status != StatusGame::flyScene && status != StatusGame::bonusEffect)
        return;
    Watch(dt);
    if (status != StatusGame::play) return;
    if (!boardTried_ && current_.seconds > 3 && Modules::totalSkis > 0) {
        boardTried_ = true;
        hero->UseSkis();
    }
    switch (ChooseMove()) {
        case 1:
            hero->MoveLeft(true);
            break;
        case 2:
            hero->MoveRight(true);
            break;
        case 3:
            hero->MoveUp(true);
            break;
        case 4:
            hero->MoveDown(true);
            break;
        default:
            break;
    }
}

}  // namespace vantrek
