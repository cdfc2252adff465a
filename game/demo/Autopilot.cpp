#include "game/demo/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/demo/HeroRun.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Autopilot);

namespace {

constexpr float kClear = std::numeric_limits<float>::max();
constexpr float kLaneWidth = 5;
constexpr int kBoard = 5;
// Reference pixels of the 480 x 800 screen, well past any sensitivity's minimum.
constexpr float kSwipeLength = 100;
// What the character can stand on: the road's floors (on no layer of their own), terrain, obstacle tops.
const int kGround =
    Layers::Mask(Layers::kDefault) | Layers::Mask(Layers::kTerrain) | Layers::Mask(Layers::kBarrier);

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

// The track's own speed times both speed factors, so that ChooseMove can turn reactionTime into a
// distance; without a track it is 0.
float Autopilot::TrackSpeed() const {
    const TerrainController* track = TerrainController::Current();
    return track ? track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse : 0;
}

// Measures how far a lane (-1, 0 or 1, at x = -5, 0 or 5) is clear at three heights. The rays
// start at z = 0 and reach 60; their heights are counted from the hero's feet, so they rise with a
// hero who is on a roof.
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
    // Something already alongside (a train the rays start inside of) fills the lane right here.
    const Vector3 beside{static_cast<float>(lane) * kLaneWidth, y + 1, 0};
    if (!Physics::OverlapSphere(beside, 1, Layers::Mask(Layers::kBarrier)).empty()) return {0, 0, 0};
    // A gap in the road counts as a low obstacle, which ChooseMove answers with a jump.
    return {std::min(distanceAt(0.4f), GapAhead(lane, y)), distanceAt(1.1f), distanceAt(1.8f)};
}

float Autopilot::HeadHighAhead(int lane) const {
    const HeroController* hero = Hero();
    if (!hero) return kClear;
    const Vector3 at = hero->transform().position();
    const float x = static_cast<float>(lane) * kLaneWidth;
    RaycastHit ground;
    if (!Physics::Raycast({x, at.y + 0.5f, 0}, Vector3::down(), at.y + 2, Layers::Mask(Layers::kTerrain),
                          ground))
        return kClear;
    const auto distanceAt = [&](float height) {
        RaycastHit hit;
        return Physics::Raycast({x, ground.point.y + height, 0}, Vector3::forward(), 60,
                                Layers::Mask(Layers::kBarrier), hit)
                   ? hit.distance
                   : kClear;
    };
    const float head = distanceAt(1.8f);
    return distanceAt(0.4f) > head && distanceAt(1.1f) > head ? head : kClear;
}

float Autopilot::GapAhead(int lane, float feet) const {
    // Down from above the feet to below the road: a roof or the road itself is ground. A gap is a
    // few units long, so a look every two units finds it.
    constexpr float kReach = 30, kEvery = 2;
    const float x = static_cast<float>(lane) * kLaneWidth;
    for (float z = kEvery; z <= kReach; z += kEvery) {
        RaycastHit hit;
        if (!Physics::Raycast({x, feet + 1, z}, Vector3::down(), feet + 2, kGround, hit)) return z;
    }
    return kClear;
}

bool Autopilot::PickupAhead(int lane) const {
    const float x = static_cast<float>(lane) * kLaneWidth;
    // The sphere spans z from 6 to 30, but its radius of 12 takes in the other lanes too. The x
    // test below keeps an item to its own lane, and the y test drops those high overhead.
    for (Collider* c : Physics::OverlapSphere({x, 1, 18}, 12, Layers::kEverything, QueryTriggers::collide)) {
        const auto* item = c->gameObject().GetComponent<ItemInformation>();
        const Vector3 p = c->gameObject().transform.position();
        if (item && item->typeItem != TypeItems::coin && std::fabs(p.x - x) < 1.5f && p.z > 4 && p.y < 6)
            return true;
    }
    return false;
}

int Autopilot::ChooseMove() const {
    const HeroController* hero = Hero();
    if (!hero || Modules::useRocket || Modules::useCable || Modules::useJumper) return 0;
    const float speed = std::max(TrackSpeed(), 1.0f);
    const float soon = speed * reactionTime + 2;
    const int lane = hero->numberLaneNew;
    const LaneView here = Look(lane);
    // In the air over a gantry's ground: down at once, to land rolling under it.
    if (!hero->doneJumpHero && !hero->isDown && HeadHighAhead(lane) <= soon) return 4;
    // A wall of an obstacle (a train, oncoming ones closing fast) is left early, by a lane change.
    const float early = 2 * soon;
    const bool blocked = here.low <= early && here.middle <= early && here.high <= early;
    if (blocked) {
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
        // Nowhere to go: up, early enough to clear its front (oncoming ones close fast).
        return here.nearest() <= 1.6f * soon && hero->doneJumpHero ? 3 : 0;
    }
    if (here.nearest() > soon) {
        // A clear road: go for a power-up in the next lane when that lane is clear too.
        if (PickupAhead(lane) || !hero->doneMoveLeftRight) return 0;
        for (int step : {-1, 1}) {
            const int other = lane + step;
            if (other >= -1 && other <= 1 && PickupAhead(other) && Look(other).nearest() > early)
                return step < 0 ? 1 : 2;
        }
        return 0;
    }
    if (here.low <= soon && here.high > soon && hero->doneJumpHero) return 3;
    if (here.high <= soon && here.low > soon) return hero->isDown ? 0 : 4;
    return hero->doneJumpHero ? 3 : 0;
}

void Autopilot::Watch(float dt) {
    current_.seconds += dt;
    current_.distance += TrackSpeed() * dt;
    current_.coins = Modules::coinPlayer;
    for (const auto& [name, flag] : kPowerUps) {
        // Counts the frame in which a flag turns on: a magnet that stays on for 300 frames adds 1.
        // A name not yet in wasOn_ reads as false.
        if (*flag && !wasOn_[name]) current_.powerUps[name] += 1;
        wasOn_[name] = *flag;
    }
    // The balloon has no flag in kPowerUps, so the game's status stands in for one and is counted
    // the same way.
    const bool flying = Modules::statusGame == StatusGame::flyScene;
    if (flying && !wasOn_["balloon"]) current_.powerUps["balloon"] += 1;
    wasOn_["balloon"] = flying;
}

// Names the cause from the hero's present state, so it has to run before a new run is started;
// then it stores the record and empties it for the next.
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
            // The run ended at once, without a fall: out of the world below, or off to a side.
            current_.cause = hero && hero->transform().position().y < -50 ? "fell" : "left the track";
            break;
    }
    runs.push_back(current_);
    current_ = AutopilotRun{};
    // Forgotten between runs, so a power-up that is on in the next run counts for that run.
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
        // The over status lasts many frames; recorded_ keeps the run from being stored more than
        // once.
        if (!recorded_) CloseRun();
        restartIn_ -= dt;
        // After a refusal restartIn_ stays at or below zero, so StartRun is asked again each frame
        // until it agrees. Only then may the next run be recorded.
        if (restartIn_ <= 0 && HeroRun::Current() && HeroRun::Current()->StartRun()) {
            recorded_ = false;
            boardTried_ = false;
        }
        return;
    }
    if (status != StatusGame::play && status != StatusGame::flyScene && status != StatusGame::bonusEffect)
        return;
    // Flying and the bonus effect add to the record as well, though moves are made only in play.
    Watch(dt);
    if (status != StatusGame::play) return;
    if (!finger_.empty()) {
        // One queued step a frame, so press, move and lift arrive in separate frames; the return
        // below keeps a new move from starting in the middle of a gesture.
        for (const InputEvent& e : finger_.front())
            Input::Feed(e);
        finger_.pop_front();
        return;
    }
    if (!boardTried_ && current_.seconds > 3 && Modules::totalSkis > 0) {
        // Set before the attempt, so a board that does not start is not asked for again in this
        // run.
        boardTried_ = true;
        Act(*hero, kBoard);
        return;
    }
    Act(*hero, ChooseMove());
}

void Autopilot::Act(HeroController& hero, int move) {
    if (move == 0) return;
    // On the main camera the move goes through touch input, as a player's would; otherwise the
    // hero is called directly.
    if (PageMainGame::OnMainCamera()) {
        Gesture(move);
        return;
    }
    switch (move) {
        case 1:
            hero.MoveLeft(true);
            break;
        case 2:
            hero.MoveRight(true);
            break;
        case 3:
            hero.MoveUp(true);
            break;
        case 4:
            hero.MoveDown(true);
            break;
        default:
            hero.UseSkis();
            break;
    }
}

void Autopilot::Gesture(int move) {
    using Kind = InputEvent::Kind;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Presses alternate between two places far enough apart that two quick swipes are never a
    // double tap, both clear of the buttons of a run.
    otherSide_ = !otherSide_;
    const Vector2 start{width * (otherSide_ ? 0.4f : 0.6f), height * 0.45f};
    // A double tap in one place, queued as four steps: down, up, down, up. Here even the first
    // press waits for a later frame.
    if (move == kBoard) {
        for (int tap = 0; tap < 2; ++tap) {
            finger_.push_back({{Kind::down, start}});
            finger_.push_back({{Kind::up, {}}});
        }
        return;
    }
    const float length = kSwipeLength;
    // The reference length is scaled on each axis by itself: on a screen 960 wide a sideways swipe
    // is 100 * 960 / 480 = 200 pixels. Up is positive y.
    const Vector2 step = move == 1   ? Vector2{-length * width / 480, 0}
                         : move == 2 ? Vector2{length * width / 480, 0}
                         : move == 3 ? Vector2{0, length * height / 800}
                                     : Vector2{0, -length * height / 800};
    // The press goes in at once; the move and the lift follow from the queue, one frame each.
    Input::Feed({Kind::down, start});
    finger_.push_back({{Kind::move, start + step}});
    finger_.push_back({{Kind::up, {}}});
}

}  // namespace vantrek
