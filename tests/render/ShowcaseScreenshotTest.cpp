/*
 * Draws a whole scene and compares it with a stored picture, with a second drawing of itself, and
 * through the simulator program. DrawShowcase builds a fresh world each time and advances it by
 * fixed steps, so no clock can change the result. ImageDifference then turns two captures into two
 * numbers that are held against limits, and it has a test of its own with a known difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "render/Display.h"
#include "tests/render/ImageDifference.h"
#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

const std::string kReference = std::string(VANTREK_TEST_DATA_DIR) + "/showcase.png";

// The two drawing settings overwrite what is there, while the sanitizer options, with a last
// argument of 0, leave a value set by the caller alone. Call this before a window or simulator is
// started.
void UseSoftwareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Mesa keeps a few allocations until exit; they are not ours to report (the simulator inherits this).
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
}

CapturedFrame DrawShowcase() {
    UseSoftwareOffscreen();
    // The world is given only a pointer to this library, so it is declared first and outlives the
    // world.
    ContentLibrary content(VANTREK_CONTENT_DIR);
    World world;
    world.SetContent(&content);
    world.AddSystem(std::make_unique<UIInput>());  // it keeps the layouts up to date
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    Display display(options);
    world.LoadSceneNow("Showcase");
    // A third of a second in: the effects are under way and the sky has turned a little.
    for (int frame = 0; frame < 20; ++frame)
        world.Frame(1.0 / 60.0);
    display.Draw(world);
    return display.Capture();
}

// The stored picture is the judge; VANTREK_UPDATE_REFERENCE=1 writes a new one after a wanted change
// (look at it before committing it).
TEST(ShowcaseScreenshot, MatchesTheStoredPicture) {
    CapturedFrame actual = DrawShowcase();
    ASSERT_EQ(actual.width, 480);
    ASSERT_EQ(actual.height, 800);
    // Only the variable's presence counts, so even an empty value rewrites the picture. The new
    // file is then loaded below and compared with the very capture it came from.
    if (std::getenv("VANTREK_UPDATE_REFERENCE")) {
        ASSERT_TRUE(actual.SavePng(kReference));
    }
    CapturedFrame reference = CapturedFrame::LoadImage(kReference);
    ASSERT_GT(reference.width, 0) << "no reference picture at " << kReference;
    ImageDifference difference = ImageDifference::Between(actual, reference);
    std::string saved = ::testing::TempDir() + "showcase-actual.png";
    // Saved before the limits are checked, so the path in a failure message leads to this run's
    // picture.
    actual.SavePng(saved);
    // On 480 x 800 = 384000 pixels, 0.005 means fewer than 1920 may differ by more than the
    // threshold.
    EXPECT_LT(difference.changedShare, 0.005) << difference.Describe() << "; this run's picture: " << saved;
    EXPECT_LT(difference.meanDifference, 2.0) << difference.Describe() << "; this run's picture: " << saved;
}

TEST(ShowcaseScreenshot, DrawingIsRepeatable) {
    ImageDifference difference = ImageDifference::Between(DrawShowcase(), DrawShowcase());
    // Exactly zero pixels over the threshold are allowed here, since both pictures come from the
    // same steps.
    EXPECT_EQ(difference.changedShare, 0) << difference.Describe();
}

TEST(ImageDifference, SeesAMissingStripe) {
    CapturedFrame a{100, 100, std::vector<uint8_t>(100 * 100 * 4, 200)};
    CapturedFrame b = a;
    // Clears the red byte in two rows of 100 pixels. The change from 200 to 0 is above the
    // threshold of 40, so 200 of 10000 pixels count, a share of 0.02.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 100; ++x)
            b.rgba[static_cast<size_t>(y * 100 + x) * 4] = 0;
    ImageDifference d = ImageDifference::Between(a, b);
    EXPECT_DOUBLE_EQ(d.changedShare, 0.02);
    EXPECT_DOUBLE_EQ(ImageDifference::Between(a, a).changedShare, 0);
    // Pictures of different sizes count as wholly different, a share of 1.
    EXPECT_DOUBLE_EQ(ImageDifference::Between(a, CapturedFrame{}).changedShare, 1);
}

TEST(SimulatorScreenshot, RenderedSimulatorSavesTheScreenAsAPicture) {
    UseSoftwareOffscreen();
    std::string file = ::testing::TempDir() + "sim-showcase.png";
    // A picture left by an earlier run would let the test pass without a new screenshot.
    std::filesystem::remove(file);
    // Three commands give three answers in the same order, so answers[1] belongs to the
    // screenshot. The size of 360 x 600 differs from the 480 x 800 of the other tests, which shows
    // that the option is followed.
    auto run = test::RunSimulator({R"({"op":"load","scene":"Showcase"})",
                                   R"({"op":"screenshot","file":")" + file + R"("})", R"({"op":"quit"})"},
                                  {"--render", "--screen", "360x600"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 3u);
    ASSERT_TRUE(run.answers[1]["ok"].get<bool>()) << run.answers[1].dump();
    CapturedFrame picture = CapturedFrame::LoadImage(file);
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 600);
}

TEST(SimulatorScreenshot, WithoutRenderTheSimulatorSaysWhy) {
    auto run = test::RunSimulator({R"({"op":"screenshot","file":"/tmp/never.png"})"});
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_FALSE(run.answers[0]["ok"].get<bool>());
    // The message must name the missing option, so the user learns how to get a picture.
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find("--render"), std::string::npos);
}

}  // namespace
}  // namespace vantrek
