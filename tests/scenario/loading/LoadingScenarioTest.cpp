/*
 * Runs the simulator on a kept data folder and checks which values a launch starts with and which
 * survive into the next one. Launch puts a test's request lines between loading the Loading scene
 * and a quit, runs them and returns the answers in order. Because the load is answered first,
 * request n, counted from zero, has its answer at index n + 1. The folder belongs to the fixture,
 * so launches within one test share their saved data.
 */
#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::RunSimulator;

// Launches of the real game on one kept data folder: the loading scene boots and loads the saved data.
class LoadingScenarioTest : public testing::Test {
  protected:
    // Language, clock and device id are passed in, so results don't depend on the machine running
    // the test. The checks here are non-fatal and the run is returned even after a failure, so
    // callers assert the number of answers before indexing.
    test::SimRun Launch(const std::vector<std::string>& lines, const std::string& language,
                        const std::string& now, const std::string& deviceId = "5ca1ab1e0042") {
        std::vector<std::string> script{R"({"op":"load","scene":"Loading"})"};
        script.insert(script.end(), lines.begin(), lines.end());
        script.push_back(R"({"op":"quit"})");
        test::SimRun run = RunSimulator(script, {"--data-dir", dataDir.root().string(), "--lang", language,
                                                 "--now", now, "--device-id", deviceId});
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_EQ(run.answers.size(), script.size()) << run.standardError;
        for (const Json& answer : run.answers)
            EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
        return run;
    }

    // The path is pasted into the JSON text unescaped, so it must not contain quotes or
    // backslashes.
    static std::string Get(const std::string& path) { return R"({"op":"get","path":")" + path + R"("})"; }
    static std::string Prefs(const std::string& key) { return R"({"op":"prefs","key":")" + key + R"("})"; }

    test::TempContent dataDir{};
};

TEST_F(LoadingScenarioTest, AFreshInstallBootsWithTheStarterStockInTheDevicesLanguage) {
    const test::SimRun run = Launch(
        {
            Get("Modules.totalCoin"),
            Get("Modules.totalKey"),
            Get("Modules.totalSkis"),
            Get("Modules.totalHeadStart"),
            Get("Modules.totalScoreBooster"),
            Get("Modules.totalScore"),
            Get("Modules.codeHeroUse"),
            Get("Modules.codeSkisUse"),
            Get("Modules.gameGuide"),
            Get("Modules.valueSensitivity"),
            Get("Modules.volumeBackground"),
            Get("Modules.volumeAction"),
            Get("Modules.indexLanguage"),
            Get("SaveLoadData.khoaBiMat"),
            Get("AllLanguages.topNoName[1]"),
            Get("Modules.fbName"),
            Prefs("SaveTotalUseGame"),
            Prefs("GetSkisYear"),
            Prefs("GetKeyDay"),
            Prefs("SaveSetLanguage"),
            Get("Modules.listResources"),
        },
        "ru", "2026-12-23T10:00:00");
    // 21 requests plus the load and the quit.
    ASSERT_EQ(run.answers.size(), 23u);
    EXPECT_EQ(run.answers[0]["scene"], "Loading");
    // Entries follow the order of the first 14 requests, so a request added among them shifts this
    // list and the indexes below. The last entry is the first five characters of Launch's default
    // device id.
    const Json expected[] = {0, 0, 5, 3, 0, 100.0, "001", "001", "YES", 60, 1, 1, 1, "5ca1a"};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(run.answers[i + 1]["value"], expected[i]) << i;
    // Language 1 has its own text for a player without a name, and fbName must start out as that
    // same text.
    EXPECT_NE(run.answers[15]["value"], "No name");
    EXPECT_EQ(run.answers[16]["value"], run.answers[15]["value"]);
    EXPECT_EQ(run.answers[17]["value"], 1);
    // Year and day of the month come from the clock passed in, 2026-12-23.
    EXPECT_EQ(run.answers[18]["value"], 2026);
    EXPECT_EQ(run.answers[19]["value"], 23);
    EXPECT_EQ(run.answers[20]["value"], "RU");
    EXPECT_EQ(run.answers[21]["value"], "/ListResources");
}

TEST_F(LoadingScenarioTest, SavedValuesSurviveTheNextLaunchOnlyOnTheSameDevice) {
    Launch({R"({"op":"set","path":"Modules.totalCoin","value":250})",
            R"({"op":"call","static":"Modules","method":"SaveCoin"})"},
           "ru", "2026-12-23T10:00:00");

    // Same folder and device, but a day later and with another device language.
    const test::SimRun nextDay =
        Launch({Get("Modules.totalCoin"), Get("Modules.indexLanguage"), Get("Modules.totalUseGame"),
                Get("Modules.newMissions"), Get("AllLanguages.menuTapToPlay[1]"),
                Get("AllLanguages.heroInfoHero[4][0]")},
               "fr", "2026-12-24T09:00:00");
    ASSERT_EQ(nextDay.answers.size(), 8u);
    EXPECT_EQ(nextDay.answers[1]["value"], 250);
    // Still the index from the Russian launch: the saved language wins over the fr passed here.
    EXPECT_EQ(nextDay.answers[2]["value"], 1);
    EXPECT_EQ(nextDay.answers[3]["value"], 2);
    EXPECT_EQ(nextDay.answers[4]["value"], true);
    EXPECT_NE(nextDay.answers[5]["value"], "Tap to play");
    EXPECT_EQ(nextDay.answers[6]["value"],
              "Name: Runubis\nOrigin Egypt\nHeight: 150 cm\nWeight: 48 kg\nHobbies: Mystical Adventures");

    // The folder is the one holding the saved 250, yet under another device id the coins must read
    // 0, as on a fresh install.
    const test::SimRun otherDevice =
        Launch({Get("Modules.totalCoin")}, "fr", "2026-12-24T09:00:00", "0ther0device");
    ASSERT_EQ(otherDevice.answers.size(), 3u);
    EXPECT_EQ(otherDevice.answers[1]["value"], 0);
}

}  // namespace
}  // namespace vantrek
