// Clips: the playback rule, the running families, the return to the running clip and the falls.

#include "game/hero/HeroController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

// Tests a stretch of the TypeAniRun order, so the place where a new state is inserted in the enum
// decides whether it counts as airborne. The other range checks here depend on that order in the
// same way.
bool InJumpOrFall(TypeAniRun state) {
    return IsAniBetween(state, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

}  // namespace

void HeroController::CallAniNew(const std::string& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    if (!aniHero || clip.empty()) return;
    AnimationState* state = aniHero->GetState(clip);
    if (!state) return;
    // Set only once the clip is found: a missing clip keeps the old state, and the checks that
    // read mesAniRunNow go on describing what is really playing.
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    // A maxSpeed of -1 means uncapped. With numSpeedAni 1, speedMore 1.75 and speedAdd 0 the clip
    // runs at 1.75.
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    state->speed = speed;
    state->time = 0;
    state->wrapMode = loopAni ? WrapMode::loop : WrapMode::once;
    aniHero->Play(clip);
}

void HeroController::CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    if (clips.empty()) return;
    // The upper bound is exclusive, so three clips give an index from 0 to 2. The empty list has
    // to be turned away first, as there would be nothing to index.
    const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())));
    CallAniNew(clips[pick], typeAni, loopAni, speedMore, speedAdd, maxSpeed);
}

// Returns the playing time in seconds, so a 3 s clip at speed 1.5 gives 2, and zero when nothing
// was started. mesAniRunNow is not touched, so the running logic does not learn of this clip.
float HeroController::CallAniMenu(const std::string& clip, float speedAni, bool loopAni) {
    if (!aniHero || speedAni <= 0) return 0;
    AnimationState* state = aniHero->GetState(clip);
    if (!state) return 0;
    state->speed = speedAni;
    state->wrapMode = loopAni ? WrapMode::loop : WrapMode::once;
    aniHero->Play(clip);
    return state->length() / speedAni;
}

bool HeroController::CheckAniRunBasic() const {
    return IsAniBetween(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !InJumpOrFall(mesAniRunNow);
}

bool HeroController::CheckAniAllowJump() const {
    // The range stops at jumpSkisMagnetPower, short of the fallJumper bound used by InJumpOrFall,
    // so a state beyond it does not block a new jump.
    return !IsAniBetween(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) &&
           !FlightActive();
}

bool HeroController::CheckAniAllowDown() const {
    return !FlightActive();
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !FlightActive();
}

// Maps a running family to its looping clip, whose speed grows with moreSpeedAni up to
// maxSpeedAni. False means the state is not a running family; true does not promise that the clip
// exists, since CallAniNew skips a missing one quietly.
bool HeroController::PlayRunClip(TypeAniRun family) {
    const std::string* clip = nullptr;
    switch (family) {
        case TypeAniRun::runNormal:
            clip = &aniRunNormal;
            break;
        case TypeAniRun::runMagnet:
            clip = &aniRunMagnet;
            break;
        case TypeAniRun::runSkis:
            clip = &aniRunSkis;
            break;
        case TypeAniRun::runSkisMagnet:
            clip = &aniRunSkisMagnet;
            break;
        case TypeAniRun::runRocket:
            clip = &aniRunRocket;
            break;
        case TypeAniRun::runRocketMagnet:
            clip = &aniRunRocketMagnet;
            break;
        case TypeAniRun::runCable:
            clip = &aniRunCable;
            break;
        case TypeAniRun::runCableMagnet:
            clip = &aniRunCableMagnet;
            break;
        case TypeAniRun::runJumper:
            clip = &aniRunJumper;
            break;
        default:
            return false;
    }
    CallAniNew(*clip, family, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    return true;
}

void HeroController::PlaySideClip(bool left) {
    // In the air the jump clip keeps playing through a lane change; in a flight there is no jump
    // to protect, so the side clip is allowed.
    if (!doneJumpHero && !FlightActive()) return;
    if (checkFalling) return;
    // The side clips of families 2 ... 9, left then right.
    struct Side {
        const std::string* single;
        const ClipList* list;
        TypeAniRun state;
    };
    // Distance from runNormal, used as the row number in both tables below, so their rows must
    // keep the order of the enum. A family outside the eight rows has no side clip.
    const int family = AniIndex(typeAniRun) - AniIndex(TypeAniRun::runNormal);
    if (family < 0 || family > 7) return;
    // A row fills either single or list. The two cable families carry a list, from which the
    // ClipList overload picks at random.
    const Side lefts[] = {{&aniLeftNormal, nullptr, TypeAniRun::moveNormalLeft},
                          {&aniLeftMagnet, nullptr, TypeAniRun::moveMagnetLeft},
                          {&aniLeftSkis, nullptr, TypeAniRun::moveSkisLeft},
                          {&aniLeftSkisMagnet, nullptr, TypeAniRun::moveSkisMagnetLeft},
                          {&aniLeftRocket, nullptr, TypeAniRun::moveRocketLeft},
                          {&aniLeftRocketMagnet, nullptr, TypeAniRun::moveRocketMagnetLeft},
                          {nullptr, &aniLeftCable, TypeAniRun::moveCableLeft},
                          {nullptr, &aniLeftCableMagnet, TypeAniRun::moveCableMagnetLeft}};
    const Side rights[] = {{&aniRightNormal, nullptr, TypeAniRun::moveNormalRight},
                           {&aniRightMagnet, nullptr, TypeAniRun::moveMagnetRight},
                           {&aniRightSkis, nullptr, TypeAniRun::moveSkisRight},
                           {&aniRightSkisMagnet, nullptr, TypeAniRun::moveSkisMagnetRight},
                           {&aniRightRocket, nullptr, TypeAniRun::moveRocketRight},
                           {&aniRightRocketMagnet, nullptr, TypeAniRun::moveRocketMagnetRight},
                           {nullptr, &aniRightCable, TypeAniRun::moveCableRight},
                           {nullptr, &aniRightCableMagnet, TypeAniRun::moveCableMagnetRight}};
    const Side& side = (left ? lefts : rights)[family];
    if (side.single)
        CallAniNew(*side.single, side.state, false, 0.75f, 0, -1);
    else
        CallAniNew(*side.list, side.state, false, 0.75f, 0, -1);
}

void HeroController::PlayJumpClip() {
    const bool power = Modules::usePower;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            // On foot the power jump loops, so it does not run out in a long flight and the
            // landing is what ends it. The board versions below play once at the ordinary jump
            // speed.
            if (power)
                CallAniNew(aniJumpPower, TypeAniRun::jumpPower, true, 2, 0, -1);
            else
                CallAniNew(aniJumpNormal, TypeAniRun::jumpNormal, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runMagnet:
            if (power)
                CallAniNew(aniJumpMagnetPower, TypeAniRun::jumpMagnetPower, true, 2, 0, -1);
            else
                CallAniNew(aniJumpMagnet, TypeAniRun::jumpMagnet, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(power ? aniJumpSkisPower : aniJumpSkis,
                       power ? TypeAniRun::jumpSkisPower : TypeAniRun::jumpSkis, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(power ? aniJumpSkisMagnetPower : aniJumpSkisMagnet,
                       power ? TypeAniRun::jumpSkisMagnetPower : TypeAniRun::jumpSkisMagnet, false, 1.75f, 0,
                       -1);
            break;
        default:
            break;
    }
}

// The flight families have no roll clip and fall through to the default, leaving the current clip
// running.
void HeroController::PlayRollClip() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(aniDownNormal, TypeAniRun::downNormal, false, 1, 0, -1);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(aniDownMagnet, TypeAniRun::downMagnet, false, 1, 0, -1);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(aniDownSkis, TypeAniRun::downSkis, false, 1, 0, -1);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(aniDownSkisMagnet, TypeAniRun::downSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
}

void HeroController::ReturnRunBasic() {
    // A missing animation counts as finished, so the state changes below are not held up by it.
    const bool idle = !aniHero || !aniHero->isPlaying();
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::flyScene && idle) {
        // The balloon's last stage: the landing clip has run out, so the run clip comes back and
        // the game returns to play. Returning here also keeps the stale local status from being
        // tested below.
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
            return;
        }
        // The take-off clip has ended. The looping driver clip starts and FlyBalloon begins the
        // climb; LandBalloon later depends on the balloonDriver state set here.
        if (mesAniRunNow == TypeAniRun::balloonUp) {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
            FlyBalloon();
            return;
        }
    }
    // Reached again on later calls while the state lasts; ShowPanelCrack ignores them once its
    // panel is active.
    if (status == StatusGame::over && statusHero == StatusHero::fallB && idle) ShowPanelCrack();
    // Brings one-shot clips such as a side step or a roll back to the run. Jumps and falls are
    // filtered out in SetReturnRunBasic and wait for a landing.
    if (status == StatusGame::play && !CheckAniRunBasic() && idle) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // ResetDown stands first, so it is called even while overBonusRoad blocks the rest. That flag
    // protects the clip chosen for leaving the bonus road until CheckEffectBonusDone clears it.
    if (ResetDown(true, true) || overBonusRoad) return;
    // Only the automatic return respects a jump or fall; a landing passes false, because the
    // character is then on the ground.
    if (autoReturn && InJumpOrFall(mesAniRunNow)) return;
    // The end of the clip that calls the board: the slowdown is lifted here, and the usual tail
    // with skisHide and AutoControlLast is skipped.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis)
            PlayRunClip(typeAniRun);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip(typeAniRun);
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        if (GameObject* board = skisHide.Get()) board->SetActive(true);
    // Undoes the hiding done by EndFlightsForBalloon, which keeps the board in skisHide for the
    // length of the flight.
    statusHero = StatusHero::run;
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(aniFallNormal, TypeAniRun::fallNormal, false, 1, 0, -1);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet, false, 1, 0, -1);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(aniFallSkis, TypeAniRun::fallSkis, false, 1, 0, -1);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
    // Set for the flight families as well, although they have no fall clip, so the chaser's replay
    // still sees a fall.
    statusHero = StatusHero::fall;
}

// Picks a ground family from the board and magnet flags alone, which drops a cable, rocket or
// jumper family. Board without magnet gives runSkis. No clip is started; that is left to the next
// PlayRunClip or SetAniFalling.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis)
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

}  // namespace vantrek
