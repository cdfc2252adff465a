#include <gtest/gtest.h>

#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using test::Get;
using test::SimScript;
using test::TapToPlay;

constexpr const char* kMissions = "/MenuOffers/PanelMissions";
constexpr const char* kChallenge = "/MenuOffers/PanelChallenge";

// A mission of 20 bolts (item 2 of the mission list) and the challenge word "RUN" are active. Each run
// opens with the mission's own icon and its count from 0, and the challenge's letters, whatever the run
// before had collected.
TEST(RunStartPanels, EachRunOpensWithTheMissionsIconAndCountFromZeroAndTheChallengesWord) {
    SimScript s;
    s.Do(R"({"op":"boot"})")
        .Do(R"({"op":"set","path":"Modules.dataMissionsUse","value":"1;x;2;20;0;500"})")
        .Do(R"({"op":"set","path":"Modules.dataChallengeUse","value":"1;x;RUN;0;100,200"})")
        .Do(R"({"op":"set","path":"Modules.gameGuide","value":"NO"})")
        .Do(R"({"op":"call","path":"/MainCamera","component":"PageMainGame","method":"ResetGame"})")
        .Do(R"({"op":"frames","n":1})");
    TapToPlay(s)
        .Ask("mission shown", R"({"op":"active","path":"/MenuOffers/PanelMissions"})")
        .Ask("icon", Get(std::string(kMissions) + "/IconMissions#Image.sprite"))
        .Ask("count", Get(std::string(kMissions) + "/TextMissions/TextMissions#Text.text"))
        .Ask("challenge shown", R"({"op":"active","path":"/MenuOffers/PanelChallenge"})")
        .Ask("letters", R"({"op":"children","path":"/MenuOffers/PanelChallenge/Content"})")
        .Ask("first letter", Get(std::string(kChallenge) + "/Content/Text#Text.text"))
        // Seven bolts picked up, as the character counts them, then home through the pause box.
        .Do(R"({"op":"set","path":"Modules.runItemMissions","value":7})")
        .Do(R"({"op":"call","static":"Modules","method":"UpdateValueMissions"})")
        .Ask("first run's count", Get(std::string(kMissions) + "/TextMissions/TextMissions#Text.text"))
        .Do(R"({"op":"key","code":27})")
        .Do(R"({"op":"click","path":"/Canvas/PauseBox/Box/ButtonHome"})")
        .Do(R"({"op":"frames","n":1})");
    TapToPlay(s).Ask("second run's count",
                     Get(std::string(kMissions) + "/TextMissions/TextMissions#Text.text"));
    s.Run();
    EXPECT_EQ(s.Value("mission shown"), true);
    EXPECT_EQ(s.Value("icon"), "IconMissionBolt");
    EXPECT_EQ(s.Value("count"), "0/20");
    EXPECT_EQ(s.Value("challenge shown"), true);
    EXPECT_EQ(s.Value("letters").size(), 3u) << s.Value("letters").dump();
    EXPECT_EQ(s.Value("first letter"), "R");
    EXPECT_EQ(s.Value("first run's count"), "7/20");
    EXPECT_EQ(s.Value("second run's count"), "0/20");
}

// The panels belong to the run: back in the menu neither is left over the title, and a mission with
// nothing to count ("0/0") is not shown at all.
TEST(RunStartPanels, TheMenuShowsNeitherPanelAndAMissionWithNothingToCountStaysHidden) {
    SimScript s;
    s.Do(R"({"op":"boot"})")
        .Do(R"({"op":"set","path":"Modules.dataMissionsUse","value":"1;x;2;0;0;500"})")
        .Do(R"({"op":"set","path":"Modules.dataChallengeUse","value":"1;x;RUN;0;100,200"})")
        .Do(R"({"op":"set","path":"Modules.gameGuide","value":"NO"})")
        .Do(R"({"op":"call","path":"/MainCamera","component":"PageMainGame","method":"ResetGame"})")
        .Do(R"({"op":"frames","n":1})");
    TapToPlay(s)
        .Ask("mission in the run", R"({"op":"active","path":"/MenuOffers/PanelMissions"})")
        .Ask("challenge in the run", R"({"op":"active","path":"/MenuOffers/PanelChallenge"})")
        .Do(R"({"op":"key","code":27})")
        .Do(R"({"op":"click","path":"/Canvas/PauseBox/Box/ButtonHome"})")
        .Do(R"({"op":"frames","n":2})")
        .Ask("mission in the menu", R"({"op":"active","path":"/MenuOffers/PanelMissions"})")
        .Ask("challenge in the menu", R"({"op":"active","path":"/MenuOffers/PanelChallenge"})");
    s.Run();
    EXPECT_EQ(s.Value("mission in the run"), false);
    EXPECT_EQ(s.Value("challenge in the run"), true);
    EXPECT_EQ(s.Value("mission in the menu"), false);
    EXPECT_EQ(s.Value("challenge in the menu"), false);
}

}  // namespace
}  // namespace vantrek
