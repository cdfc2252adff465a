/*
 * Checks the menu, and the start of a run from it, by sending the simulator a script of JSON
 * commands. Do and Ask queue steps in order, Run plays them, and only then are the labelled
 * answers read back with Value or by index. Nothing is checked between steps, so an Ask has to
 * stand at the point in the script whose state it should capture. Choices are written straight
 * into Modules fields, and launches that must share a save are given the same data directory.
 */
#include <gtest/gtest.h>

#include "tests/support/SimScript.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::Get;
using test::SimScript;

// The menu composes the character the player chose, on the board the player chose, with the chaser
// behind; every menu reset builds it again in place of the last one.
TEST(MenuScene, TheChosenCharacterStandsOnTheChosenBoardWithTheChaserAndAResetReplacesThem) {
    SimScript s;
    // The first listing is taken before any choice is set, so it shows the default character.
    // Setting the two codes is followed by ResetGame, which builds from them, and one frame is
    // stepped before the scene is listed again.
    s.Do(R"({"op":"boot"})")
        .Ask("first", R"({"op":"children","path":"/ContainMainGame"})")
        .Do(R"({"op":"set","path":"Modules.codeHeroUse","value":"003"})")
        .Do(R"({"op":"set","path":"Modules.codeSkisUse","value":"004"})")
        .Do(R"({"op":"call","path":"/MainCamera","component":"PageMainGame","method":"ResetGame"})")
        .Do(R"({"op":"frames","n":1})")
        .Ask("after reset", R"({"op":"children","path":"/ContainMainGame"})")
        .Ask("character", Get("Modules.mainCharacter"))
        .Ask("board", R"({"op":"which","component":"SkisController"})")
        .Ask("board template", Get("/ContainMainGame/Hero003(Clone)#HeroController.mySkis"))
        .Do(R"({"op":"call","path":"/MainCamera","component":"PageMainGame","method":"ResetGame"})")
        .Do(R"({"op":"frames","n":1})")
        .Ask("after another reset", R"({"op":"children","path":"/ContainMainGame"})")
        .Ask("boards after another reset", R"({"op":"which","component":"SkisController"})");
    s.Run();
    // The whole child list is compared, in order. A character left over from before the reset
    // would add a third entry and fail, so equality proves the removal as well as the new build.
    EXPECT_EQ(s.Value("first"), (Json{"Hero001(Clone)", "Chaser(Clone)"}));
    EXPECT_EQ(s.Value("after reset"), (Json{"Hero003(Clone)", "Chaser(Clone)"}));
    EXPECT_EQ(s.Value("character"), "/ContainMainGame/Hero003(Clone)");
    // Asserted rather than expected because the next line indexes element 0.
    ASSERT_EQ(s["board"]["value"].size(), 1u) << s["board"].dump();
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // board's path begins below the character: it is a descendant, not a sibling under the
    // container.
    EXPECT_EQ(s["board"]["value"][0].get<std::string>().rfind("/ContainMainGame/Hero003(Clone)/", 0), 0u);
    EXPECT_EQ(s.Value("board template"), "@Board004");
    EXPECT_EQ(s.Value("after another reset"), s.Value("after reset"));
    EXPECT_EQ(s["boards after another reset"]["value"].size(), 1u);
}

TEST(MenuScene, ATapPutsTheBoardAwayAndHandsTheCameraToTheRunningCharacter) {
    SimScript s;
    // The status passes through "start" before "play", and the board is asked for in between, to
    // show that it is gone during the intro and not merely by the time play begins. The camera
    // takes up the character separately, so the script waits for mesStartFollow before reading
    // objectFollow.
    s.Do(R"({"op":"boot"})")
        .Ask("police car", Get("/MainCamera#PageMainGame.carPolice"))
        .Ask("menu camera", R"({"op":"find","path":"/MainCamera"})")
        .Do(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"start","timeout":2})")
        .Ask("board in the intro", R"({"op":"which","component":"SkisController"})")
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})")
        .Do(R"({"op":"until","path":"/MainCamera#CameraController.mesStartFollow","equals":true,"timeout":3})")
        .Ask("followed", Get("/MainCamera#CameraController.objectFollow"))
        .Ask("display copy", Get("/ContainMainGame/Hero001(Clone)#HeroController.onlyShowMenu"))
        .Do(R"({"op":"run","seconds":5})")
        .Ask("camera", R"({"op":"find","path":"/MainCamera"})")
        .Ask("chaser", R"j({"op":"find","path":"/ContainMainGame/Chaser(Clone)"})j");
    s.Run();
    const std::string car = s.Value("police car").get<std::string>();
    EXPECT_FALSE(car.empty());
    EXPECT_EQ(s["board in the intro"]["value"].size(), 0u) << "the board is put away as the run starts";
    EXPECT_EQ(s.Value("followed"), "/ContainMainGame/Hero001(Clone)");
    // The sign of z tells the two views apart: positive in the menu, and below -5 once the run has
    // gone on for five seconds.
    EXPECT_GT(s["menu camera"]["position"][2].get<float>(), 0) << "the menu looks at the character's front";
    EXPECT_LT(s["camera"]["position"][2].get<float>(), -5) << "behind the character, no longer in front";
    EXPECT_EQ(s.Value("display copy"), 0);
    EXPECT_FLOAT_EQ(s["chaser"]["position"][0].get<float>(), 0) << "the chaser runs behind, in the lane";
    EXPECT_LT(s["chaser"]["position"][2].get<float>(), 0);
}

// An old save names a character the game no longer has: the first character takes its place, in the
// menu and in the run, which ends as any run does, and the next launch reads it from the save.
TEST(MenuScene, AChosenCharacterTheGameNoLongerHasGivesWayToTheFirstWhichIsSaved) {
    // Declared before the scripts so that the directory outlives all three launches, which hand
    // the save on: the first writes 999, the second replaces it, the third reads the result.
    test::TempDirectory data;
    const std::vector<std::string> arguments = {"--data-dir", data.path().string()};
    SimScript old;
    old.Do(R"({"op":"boot"})")
        .Do(R"({"op":"set","path":"Modules.codeHeroUse","value":"999"})")
        .Do(R"({"op":"call","static":"Modules","method":"SaveBodyHero"})")
        .Do(R"({"op":"quit"})");
    old.Run(arguments);

    SimScript s;
    // The replacement is asked for straight after boot, so it has already happened in the menu. No
    // steering follows the tap, so the run has 60 seconds to end by itself.
    s.Do(R"({"op":"boot"})")
        .Ask("menu", R"({"op":"children","path":"/ContainMainGame"})")
        .Ask("chosen", Get("Modules.codeHeroUse"))
        .Do(R"({"op":"set","path":"Modules.gameGuide","value":"NO"})")
        .Do(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"over","timeout":60})")
        .Do(R"({"op":"quit"})");
    const test::SimRun run = s.Run(arguments);
    EXPECT_EQ(s.Value("menu"), (Json{"Hero001(Clone)", "Chaser(Clone)"}));
    EXPECT_EQ(s.Value("chosen"), "001");
    EXPECT_NE(run.standardError.find("the chosen character 999 is not in the game"), std::string::npos);

    SimScript next;
    // This launch only boots, so 001 and the absence of the message can come from nothing but the
    // save the second launch left.
    next.Do(R"({"op":"boot"})").Ask("chosen", Get("Modules.codeHeroUse"));
    const test::SimRun again = next.Run(arguments);
    EXPECT_EQ(next.Value("chosen"), "001");
    EXPECT_EQ(again.standardError.find("is not in the game"), std::string::npos) << "the save holds 001";
}

// "Tap to play" starts the run from anywhere on its plate, the words included, as from the road above
// it, on the layout's own screen and on one twice as large. Points are screen pixels, y upwards.
TEST(MenuScene, TapToPlayStartsTheRunFromItsPlateAndFromTheRoadAboveIt) {
    struct Case {
        const char* where;
        const char* screen;
        int x, y;
    };
    // The larger screen doubles the layout's 480x800, so its points do too: the words at (240,
    // 148) become (480, 296), and (900, 340) is (450, 170) in layout units.
    const Case cases[] = {
        {"the words", "480x800", 240, 148},
        {"the plate's left end", "480x800", 30, 130},
        {"the road", "480x800", 240, 420},
        {"the words", "960x1600", 480, 296},
        {"the plate's right end", "960x1600", 900, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " on " + c.screen);
        // A tap that works leaves the menu, so a case needs its own boot to start from the menu
        // again.
        SimScript s;
        // The coordinates are spliced into the command text, giving for the first case
        // {"op":"tap","x":240,"y":148}. The until step is the check itself: the status must reach
        // "start" within two seconds.
        s.Do(R"({"op":"boot"})")
            .Do(R"({"op":"tap","x":)" + std::to_string(c.x) + R"(,"y":)" + std::to_string(c.y) + "}")
            .Do(R"({"op":"until","path":"Modules.statusGame","equals":"start","timeout":2})");
        s.Run({"--screen", c.screen});
    }
}

}  // namespace
}  // namespace vantrek
