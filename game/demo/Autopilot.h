#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/device/Input.h"

namespace vantrek {

class HeroController;

// What one run of the autopilot came to.
struct AutopilotRun {
    float distance = 0;  // units of track run
    float seconds = 0;   // game time in the run
    int coins = 0;
    std::map<std::string, int> powerUps;  // taken, by kind; "balloon" and "roadBonus" count the trips away
    std::string cause;                    // "crash", "thrown", "caught", "fell" or "left the track"

    Json ToJson() const;
};

// A player that sees the track only as a player's eyes would: rays cast ahead of the character in
// each lane at foot, waist and head height find what stands there, and it swipes (the character's
// moves) and double-taps (the hoverboard) accordingly. Where the main page reads the touches it plays
// with a finger, through the pointer as a player does (so a recording of its run replays without
// it); elsewhere it moves the character itself. Each crash or catch closes a run in `runs` and, a
// second later, the scene's run (if it has one) starts the next one.
class Autopilot : public Component {
    VANTREK_COMPONENT(Autopilot)
    static void Reflect(ClassBuilder<Autopilot>& t);

    bool on = false;
    float reactionTime = 0.3f;  // seconds of track ahead at which it acts
    std::vector<AutopilotRun> runs;

    void Update() override;

    // What the rays see in a lane: the distance of the nearest obstacle ahead at each height (a very
    // large number when clear). A gap in the ground counts as a low obstacle: it is jumped.
    struct LaneView {
        float low, middle, high;
        float nearest() const;
    };
    LaneView Look(int lane) const;
    // How far ahead in the lane a barrier hangs at head height over the ground below the character (a
    // gantry to roll under), seen from that ground: a jump carries the eyes over it, not the landing.
    float HeadHighAhead(int lane) const;
    // How far ahead in the lane the ground stops (a gap), a very large number when it runs on.
    float GapAhead(int lane, float feet) const;
    // A power-up, key or box ahead in the lane, within reach of a player's sight.
    bool PickupAhead(int lane) const;
    // The move for this frame: 0 none, 1 left, 2 right, 3 up, 4 down.
    int ChooseMove() const;

  private:
    void Act(HeroController& hero, int move);
    // Queues the finger's events, one frame's worth at a time: a swipe for moves 1 to 4, a double
    // tap for 5.
    void Gesture(int move);
    void Watch(float dt);
    void CloseRun();
    float TrackSpeed() const;
    HeroController* Hero() const;

    AutopilotRun current_;
    std::map<std::string, bool> wasOn_;
    bool recorded_ = false;
    float restartIn_ = 0;
    bool boardTried_ = false;
    std::deque<std::vector<InputEvent>> finger_;
    bool otherSide_ = false;
};

}  // namespace vantrek
