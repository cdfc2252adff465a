#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/web/WebClient.h"
#include "game/demo/Autopilot.h"
#include "game/demo/RaceBot.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/Modules.h"
#include "tests/game/multiplayer/RaceFixture.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

// The race bot's own scene, its run played by the autopilot, against the peer, who waits in a room of
// its own as a player alone would; a score server takes the bot's posts.
class RaceBotTest : public test::RelayWorld {
  protected:
    RaceBotTest() {
        world.AddSystem(std::make_unique<WebClient>());
        Modules::linkPost = scores.Url("/vantrek/PostScoreVantrek.php");
        picture = std::make_shared<Texture>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture->SetPixel(x, y, Color{0.9f, 0.6f, 0.2f, 1});
        RacePictures::myAvatar = RacePictures::WholeSprite(picture);
    }

    void LoadBot() {
        world.LoadSceneNow("RaceBot");
        world.Find("/Autopilot")->GetComponent<Autopilot>()->on = true;
        bot = world.Find("/Bot")->GetComponent<RaceBot>();
    }

    test::TestHttpServer scores{[](const test::TestHttpRequest&) {
        return test::TestHttpResponse{200, "Done"};
    }};
    std::shared_ptr<Texture> picture;
    RaceBot* bot = nullptr;
};

TEST_F(RaceBotTest, RacesUnderItsNameAndPictureAndPostsItsResultLikeAPlayer) {
    LoadBot();
    const std::string name = JoinedByQuickMatch();
    EXPECT_TRUE(std::regex_match(name, std::regex("Bot[0-9]{4}"))) << name;
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncAvatar"); }));
    const auto& bytes = std::get<net::Bytes>(Received("SendSyncAvatar").arguments.at(0));
    auto shown = RacePictures::DecodeWithin(bytes, RacePictures::kAvatarSize, RacePictures::kAvatarSize);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 64);

    PeerStartsTheRace();
    ASSERT_TRUE(RunUntil([&] { return bot->racesWon + bot->racesLost == 1; }, std::chrono::seconds(60)));
    ASSERT_TRUE(RunUntil([&] { return !scores.requests().empty(); }));
    const auto fields = scores.requests().front().FormFields();
    const auto field = [&](const std::string& key) {
        for (const auto& [k, v] : fields)
            if (k == key) return v;
        return std::string("(none)");
    };
    EXPECT_EQ(field("name"), name);
    EXPECT_EQ(field("win") + field("lose"), bot->racesWon == 1 ? "10" : "01");
    EXPECT_EQ(field("idUser"), deviceIdentifier);
    // And it searches again.
    EXPECT_TRUE(RunUntil([&] { return world.Find("/Search")->activeSelf(); }));
}

// The race's run is played as the autopilot plays any run: its practice run, restarted under way for
// the race, used to start the race inside the obstacle that stood at the character's place and lose it
// in its first frames.
TEST_F(RaceBotTest, RunsTheRaceOnWellPastItsStart) {
    LoadBot();
    JoinedByQuickMatch();
    RunSeconds(2.5);
    PeerStartsTheRace();
    RunSeconds(3);
    EXPECT_EQ(bot->racesWon + bot->racesLost, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(client().InRoom());
}

// Bots started together draw their names from generators seeded apart, and each keeps its own.
TEST_F(RaceBotTest, DrawsANameByItsSeedAndKeepsItWithItsSavedData) {
    std::vector<std::string> names;
    for (unsigned seed : {7u, 8u, 9u}) {
        Prefs::DeleteKey("NetworkNamePlay");
        Random::InitState(seed);
        LoadBot();
        names.push_back(Modules::namePlayOnline);
        EXPECT_TRUE(std::regex_match(names.back(), std::regex("Bot[0-9]{4}"))) << names.back();
        EXPECT_EQ(Modules::fbName, names.back());
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[0], names[2]);
    Random::InitState(7);
    LoadBot();
    EXPECT_EQ(Modules::namePlayOnline, names[2]);
}

}  // namespace
}  // namespace vantrek
