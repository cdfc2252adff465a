/*
 * Runs the simulator as a process of its own on a scene of buttons, sends it JSON commands and
 * checks the answers. Commands and answers pair up by position, so adding or moving a command
 * shifts the indices used in the checks below. The scene holds one button that works and several
 * objects that must each refuse a click with their own message.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/SimProcess.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::RunSimulator;
using test::TempContent;
using ::testing::HasSubstr;

// The game's content plus a page of buttons in every state a click can meet.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "InputArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]}, {"type": "TouchArea"}]},
    {"name": "Level", "components": [{"type": "RectTransform", "sizeDelta": [300, 40], "anchoredPosition": [0, -300]},
                                     {"type": "Image"}, {"type": "Slider"}]},
    {"name": "Quarter", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-120, 0]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "/Canvas/Level", "component": "Slider", "method": "SetValue",
                                      "argument": "0.25"}]}]},
    {"name": "Greyed", "components": [{"type": "RectTransform", "anchoredPosition": [120, 0]}, {"type": "Image"},
                                      {"type": "Button", "interactable": false}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Plain", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200]}, {"type": "Image"}]},
    {"name": "Under", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150]}, {"type": "Image"},
                                     {"type": "Button"}]},
    {"name": "Cover", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150]}, {"type": "Image"}]},
    {"name": "Name", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300]}, {"type": "Image"},
                                    {"type": "InputField", "characterLimit": 3}]}
  ]}
]})";

TEST(SimulatorUi, ClicksAButtonThroughThePointerInOneFrameAndTypesIntoAField) {
    TempContent content({{"scenes/UiTest.json", kScene}});
    // The test's scene is already in the folder, and the game's content is filled in around it.
    // Skipping existing files keeps a game file at the same path from replacing the scene, or from
    // making the copy fail.
    std::filesystem::copy(
        VANTREK_CONTENT_DIR, content.root(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    // The tap point follows from the 1080 x 1920 screen: its centre is at 540, 960, and 1080 / 480
    // reference pixels gives a scale of 2.25, so 300 reference pixels up is 960 + 675 = 1635. The
    // tap must come before the typing, since the text goes to the focused field.
    auto run = RunSimulator(
        {
            R"({"op":"load","scene":"UiTest"})",
            R"({"op":"click","path":"/Canvas/Quarter"})",
            R"({"op":"get","path":"/Canvas/Level#Slider.value"})",
            R"({"op":"click","path":"/Canvas/Greyed"})",
            R"({"op":"click","path":"/Canvas/Hidden"})",
            R"({"op":"click","path":"/Canvas/Plain"})",
            R"({"op":"click","path":"/Canvas/Under"})",
            R"({"op":"click","path":"/Canvas/Nowhere"})",
            R"({"op":"click"})",
            R"({"op":"tap","x":540,"y":1635})",
            R"({"op":"type","text":"Annie"})",
            R"({"op":"get","path":"/Canvas/Name#InputField.text"})",
        },
        {"--content", content.root().string(), "--screen", "1080x1920"});
    // Refused clicks come back as answers and do not end the run, so the exit status is still 0
    // and all twelve commands get an answer.
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 12u);
    EXPECT_TRUE(run.answers[1]["ok"].get<bool>()) << run.answers[1].dump();
    EXPECT_EQ(run.answers[1]["frame"].get<int64_t>(), 2);  // load runs one frame, the click one more
    // The button passes its argument as the string "0.25", yet the slider reads back as the number
    // 0.25: the click reached SetValue and the text was converted on the way.
    EXPECT_EQ(run.answers[2]["value"], 0.25);

    const char* errors[] = {"/Canvas/Greyed is not interactable", "/Canvas/Hidden is not active",
                            "/Canvas/Plain has no Button",        "/Canvas/Under is covered by /Canvas/Cover",
                            "no object at '/Canvas/Nowhere'",     "missing field \"path\""};
    // Messages stand in the order of the failing commands, which begin at answer 3. "Under", for
    // example, is message 3 and so answer 6.
    for (size_t i = 0; i < std::size(errors); ++i) {
        const auto& a = run.answers[3 + i];
        EXPECT_FALSE(a["ok"].get<bool>()) << errors[i];
        EXPECT_THAT(a.value("error", ""), HasSubstr(errors[i]));
    }
    // A tap on the name field focuses it (the field sits 300 reference pixels above the centre).
    EXPECT_EQ(run.answers[11]["value"], "Ann");
}

}  // namespace
}  // namespace vantrek
