#include <gtest/gtest.h>

#include <string>

#include "tests/support/SimScript.h"

namespace vantrek {
namespace {

using test::Get;
using test::SimScript;

// The tutorial's hoverboard step asks for a double tap. A player with no hoverboard left gets the board
// the step asks to try, rides it, and is left with none again; a player with boards spends one.
TEST(Tutorial, TheHoverboardStepPassesWithOrWithoutHoverboardsInStock) {
    struct Case {
        int boards;
        int left;
    };
    for (const Case c : {Case{0, 0}, Case{2, 1}}) {
        SCOPED_TRACE("with " + std::to_string(c.boards) + " hoverboards");
        SimScript s;
        s.Do(R"({"op":"boot"})")
            .Do(R"({"op":"set","path":"Modules.totalSkis","value":)" + std::to_string(c.boards) + "}")
            .Do(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
            .Do(R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})");
        for (const char* dir : {"left", "right", "up", "down"})
            s.Do(std::string(R"({"op":"swipe","dir":")") + dir + R"("})").Do(R"({"op":"run","seconds":1.2})");
        s.Ask("before", Get("Modules.stepGuide"))
            .Do(R"({"op":"doubletap"})")
            .Do(R"({"op":"frames","n":2})")
            .Ask("step", Get("Modules.stepGuide"))
            .Ask("riding", Get("Modules.useSkis"))
            .Ask("left", Get("Modules.totalSkis"))
            .Ask("timer", Get("/Canvas/Play/ContainMesItems/ItemTimer(Clone)/Number#Text.text"));
        s.Run();
        EXPECT_EQ(s.Value("before"), 4) << "the four swipes took the tutorial to its hoverboard step";
        EXPECT_EQ(s.Value("step"), 5);
        EXPECT_EQ(s.Value("riding"), true);
        EXPECT_EQ(s.Value("left"), c.left);
        EXPECT_EQ(s.Value("timer"), std::to_string(c.left)) << "the ride's panel counts the boards left";
    }
}

}  // namespace
}  // namespace vantrek
