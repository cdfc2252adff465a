#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "game/demo/Autopilot.h"
#include "game/demo/HeroRun.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/WorldObjects.h"

namespace vantrek::test {
namespace {

bool AllFinite(const GameObject& object) {
    const Vector3 p = object.transform.position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!AllFinite(*object.child(i))) return false;
    return true;
}

class AutopilotSoak : public GameStateFixture {
  protected:
    AutopilotSoak() {
        world.SetContent(&content);
        world.LoadSceneNow("HeroRun");
        pilot = world.Find("/Autopilot")->GetComponent<Autopilot>();
    }

    bool WorldFinite() const {
        return std::all_of(world.roots().begin(), world.roots().end(),
                           [](const auto& root) { return AllFinite(*root); });
    }

    ContentLibrary content{VANTREK_CONTENT_DIR};
    Autopilot* pilot = nullptr;
};

// Thirty runs of the autopilot, each started as the session's run start will start it. Every run
// must end in a crash, a catch or a fall into a gap (the autopilot does not look down) with its
// cause, the world must hold as many objects at every run's start as at the first, no transform may
// hold a NaN, and between them the runs must have met every power-up, a balloon flight and a bonus
// road. The median distance is the first measure of the difficulty curve.
TEST_F(AutopilotSoak, ThirtyRunsEndInACrashOrACatchAndLeaveTheWorldAsTheyFoundIt) {
    constexpr size_t kRuns = 30;
    constexpr double kFrame = 1.0 / 60;
    HeroRun* run = HeroRun::Current();
    int seenStarts = 0;
    size_t objectsAtStart = 0;
    for (int frame = 0; frame < 60 * 60 * 30 * 2 && pilot->runs.size() < kRuns; ++frame) {
        world.Frame(kFrame);
        ASSERT_NE(run = HeroRun::Current(), nullptr);
        if (run->runsStarted != seenStarts) {
            seenStarts = run->runsStarted;
            world.Frame(kFrame);
            if (objectsAtStart == 0) objectsAtStart = CountWorldObjects(world);
            EXPECT_EQ(CountWorldObjects(world), objectsAtStart) << "at the start of run " << seenStarts;
        }
        if (frame % 30 == 0) {
            ASSERT_TRUE(WorldFinite()) << "frame " << frame;
        }
    }
    ASSERT_EQ(pilot->runs.size(), kRuns);
    std::vector<float> distances;
    std::map<std::string, int> met;
    const std::set<std::string> causes{"crash", "thrown", "caught", "fell"};
    for (const AutopilotRun& r : pilot->runs) {
        EXPECT_TRUE(causes.count(r.cause)) << r.cause;
        distances.push_back(r.distance);
        for (const auto& [kind, count] : r.powerUps)
            met[kind] += count;
    }
    std::sort(distances.begin(), distances.end());
    const float median = (distances[kRuns / 2 - 1] + distances[kRuns / 2]) / 2;
    std::cout << "median distance " << median << " units over " << kRuns << " runs; power-ups met:";
    for (const auto& [kind, count] : met)
        std::cout << " " << kind << " " << count;
    std::cout << "\n";
    RecordProperty("medianDistance", std::to_string(median));
    EXPECT_GT(median, 0);
    for (const char* kind : {"hoverboard", "sneaker", "magnet", "jetpack", "trampoline", "xpoint",
                             "hoverbike", "balloon", "roadBonus"})
        EXPECT_GT(met[kind], 0) << kind << " never met";
}

}  // namespace
}  // namespace vantrek::test
