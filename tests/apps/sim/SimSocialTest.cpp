#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "engine/web/WebClient.h"
#include "tests/support/FakeGraphService.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// The player's browser for a simulator: an `xdg-open` found first on PATH that leaves each address it is
// given in a file, and a thread that opens them as a browser would (the service's page answers with a
// redirect to the game, which the fetch follows).
class StandInBrowser {
  public:
    StandInBrowser() : oldPath(std::getenv("PATH")) {
        const std::filesystem::path program = folder.path() / "xdg-open";
        std::ofstream(program)
            << "#!/bin/sh\necho \"$1\" > \"$0.$$.tmp\" && mv \"$0.$$.tmp\" \"$0.$$.url\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", (folder.path().string() + ":" + oldPath).c_str(), 1);
        opener = std::thread([this] { Open(); });
    }
    ~StandInBrowser() {
        stopping = true;
        opener.join();
        setenv("PATH", oldPath.c_str(), 1);
    }
    int pagesOpened() const { return opened; }

  private:
    void Open() {
        WebClient client(5s);
        std::set<std::filesystem::path> seen;
        while (!stopping) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                if (entry.path().extension() != ".url" || !seen.insert(entry.path()).second) continue;
                std::ifstream in(entry.path());
                std::string url;
                std::getline(in, url);
                auto page = client.Get(url);
                while (!page->isDone() && !stopping) {
                    client.Poll();
                    std::this_thread::sleep_for(1ms);
                }
                ++opened;
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    test::TempDirectory folder;
    std::string oldPath;
    std::atomic<bool> stopping{false};
    std::atomic<int> opened{0};
    std::thread opener;
};

// The simulator pointed at `service` by its settings on the command line; every line must be answered
// without an error.
test::SimRun RunAgainst(const test::FakeGraphService& service, const std::vector<std::string>& lines) {
    const SocialNetworkSettings where = service.NetworkSettings();
    test::SimRun run =
        test::RunSimulator(lines, {"--set", "socialGraphBase=" + where.graphBase, "--set",
                                   "socialDialogBase=" + where.dialogBase, "--set",
                                   std::string("facebookAppId=") + test::FakeGraphService::appId});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.answers.size(), lines.size()) << run.standardError;
    for (const Json& answer : run.answers)
        EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    return run;
}

// The friends flow as the game runs it: the sign-in through the browser, the check of the stored score,
// the re-post of the higher one, the friends' first names and the opponents at or above the best.
TEST(SimSocial, SignInThenFriendsScoresAndOpponentsThroughTheSettingsGivenOnTheCommandLine) {
    test::FakeGraphService service;
    service.SetFriends({{"2002", "Bo Lindqvist"}, {"3003", "Maria de la Cruz"}, {"4004", "Chen"}});
    service.SetScore("1001", 8000);
    service.SetScore("2002", 9000);
    service.SetScore("3003", 6000);
    service.SetScore("4004", 5999);
    StandInBrowser browser;
    const std::string controller = "/FacebookController#FacebookController";
    const test::SimRun run = RunAgainst(
        service,
        {
            R"({"op":"boot"})",
            R"({"op":"set","path":"Modules.countryEnemy","value":0})",
            R"({"op":"set","path":"Modules.totalScore","value":6000})",
            R"({"op":"call","path":"/FacebookController","component":"FacebookController","method":"FBlogin"})",
            R"({"op":"until","path":"Modules.fbName","equals":"Anna","timeout":30})",
            R"({"op":"call","path":"/FacebookController","component":"FacebookController","method":"PostScore","args":[true]})",
            R"({"op":"until","path":")" + controller + R"(.isPostDone","equals":true,"timeout":30})",
            R"({"op":"set","path":")" + controller + R"(.getEnemy","value":true})",
            R"({"op":"call","path":"/FacebookController","component":"FacebookController","method":"GetScores"})",
            R"({"op":"until","path":")" + controller + R"(.isGetDone","equals":true,"timeout":30})",
            R"({"op":"get","path":"Modules.fbNameEnemy"})",
            R"({"op":"get","path":"Modules.fbHighScore"})",
            R"({"op":"get","path":"Modules.totalCoin"})",
            R"({"op":"get","path":"Modules.fbID"})",
        });
    ASSERT_EQ(run.answers.size(), 14u);
    // Maria's score equals the best and makes her an opponent; the player's own 8000 does not.
    EXPECT_EQ(run.answers[10]["value"], (Json{"Bo", "Maria"}));
    EXPECT_EQ(run.answers[11]["value"], (Json{9000, 6000}));
    EXPECT_EQ(run.answers[12]["value"], 10000);
    EXPECT_EQ(run.answers[13]["value"], "1001");
    // The stored 8000 was above the local best of 6000, so it was posted again.
    const auto posts = service.RequestsFor("/me/scores");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, "score=8000");
    EXPECT_GE(browser.pagesOpened(), 1);
}

// The leaderboard's friends tab shows the list the social controller builds: the friends' first names in
// the network's order, the player's own row among them, and the login panel gone.
TEST(SimSocial, TheLeaderboardsFriendsTabShowsTheControllersFriendList) {
    test::FakeGraphService service;
    service.SetFriends({{"2002", "Bo Lindqvist"}, {"3003", "Maria de la Cruz"}});
    service.SetScore("1001", 7000);
    service.SetScore("2002", 9000);
    service.SetScore("3003", 3000);
    StandInBrowser browser;
    const std::string friendTab = "/ContainAchievement/Canvas/Lists/Friend/";
    const std::string rows = friendTab + "ListTempFriend/Viewport/Content";
    const test::SimRun run = RunAgainst(
        service,
        {
            R"({"op":"boot"})",
            R"({"op":"call","path":"/FacebookController","component":"FacebookController","method":"FBlogin"})",
            R"({"op":"until","path":"Modules.fbName","equals":"Anna","timeout":30})",
            R"({"op":"click","path":"/Canvas/Menu/Buttons/ButtonTopRun"})",
            R"({"op":"until","path":"/FacebookController#FacebookController.panelGetInfo","equals":")" +
                friendTab + R"(ListTempFriend","timeout":30})",
            R"({"op":"click","path":"/ContainAchievement/Canvas/Tabs/ButtonTopFriend"})",
            R"({"op":"active","path":")" + friendTab + R"(ListTempFriend"})",
            R"({"op":"children","path":")" + rows + R"("})",
            R"({"op":"get","path":")" + rows + R"(/Item/Name#Text.text"})",
            R"({"op":"get","path":")" + rows + R"(/Item/Score#Text.text"})",
            R"({"op":"active","path":")" + friendTab + R"(LoginFB"})",
        });
    ASSERT_EQ(run.answers.size(), 11u);
    EXPECT_EQ(run.answers[6]["value"], true);
    EXPECT_EQ(run.answers[7]["value"].size(), 3u) << "Bo, the player and Maria";
    EXPECT_EQ(run.answers[8]["value"], "Bo");
    EXPECT_EQ(run.answers[9]["value"], "9000");
    EXPECT_EQ(run.answers[10]["value"], false);
}

}  // namespace
}  // namespace vantrek
