#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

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
// moves) and double-taps (the hoverboard) accordingly. Each crash or catch closes a run in `runs`
// and, a second later, the scene's run starts the next one.
class Autopilot : public Component {
    VANTREK_COMPONENT(Autopilot)
    static void Reflect(ClassBuilder<Autopilot>& t);

    bool on = false;
    float reactionTime = 0.3f;  // seconds of track ahead at which it acts
    std::vector<AutopilotRun> runs;

    void Update() override;

    // What the rays see in a lane: the distance of the nearest obstacle ahead at each height (a very
    // large number when clear).
    struct LaneView {
        float low, middle, high;
        float nearest() const;
    };
    LaneView Look(int lane) const;
    // A power-up, key or box ahead in the lane, within reach of a player's sight.
    bool PickupAhead(int lane) const;
    // The move for this frame: 0 none, 1 left, 2 right, 3 up, 4 down.
    int ChooseMove() const;

  private:
    void Watch(float dt);
    void CloseRun();
    float TrackSpeed() const;
    HeroController* Hero() const;

    AutopilotRun current_;
    std::map<std::string, bool> wasOn_;
    bool recorded_ = false;
    float restartIn_ = 0;
    bool boardTried_ = false;
};

}  // namespace vantrek
