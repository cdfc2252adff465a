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

    // The peer hosts, the bot joins it by quick match and names itself.
    std::string MeetTheBot() {
        EXPECT_TRUE(RunUntil([&] { return peer.client->InLobby(); }));
        EXPECT_TRUE(peer.client->CreateRoom(""));
        EXPECT_TRUE(RunUntil([&] { return peer.Received("AskJoinRoom"); }, std::chrono::seconds(10)));
        const std::string name = std::get<std::string>(Find("AskJoinRoom").arguments.at(0));
        EXPECT_TRUE(peer.Call(net::CallTarget::others, "SendJoinRoom", {"Bob;" + name}));
        return name;
    }

    // The host's start, answered at the bot's "0".
    void StartTheRace() {
        ASSERT_TRUE(peer.client->CreateObject("PreSyncServer"));
        ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendSyncServer"));
        ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncClient"); }, std::chrono::seconds(10)));
        ASSERT_TRUE(peer.Call(net::CallTarget::all, "SendStartGame"));
        ASSERT_TRUE(RunUntil([&] { return Modules::startViewOnline; }));
    }

    const RemoteCall& Find(const std::string& method) const {
        for (const RemoteCall& call : peer.calls)
            if (call.method == method) return call;
        static const RemoteCall none;
        return none;
    }

    // Game time, at 60 frames a second.
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Step();
    }

    test::TestHttpServer scores{[](const test::TestHttpRequest&) {
        return test::TestHttpResponse{200, "Done"};
    }};
    std::shared_ptr<Texture> picture;
    RaceBot* bot = nullptr;
};

TEST_F(RaceBotTest, RacesUnderItsNameAndPictureAndPostsItsResultLikeAPlayer) {
    LoadBot();
    const std::string name = MeetTheBot();
    EXPECT_TRUE(std::regex_match(name, std::regex("Bot[0-9]{4}"))) << name;
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncAvatar"); }));
    const auto& bytes = std::get<net::Bytes>(Find("SendSyncAvatar").arguments.at(0));
    auto shown = RacePictures::DecodeWithin(bytes, RacePictures::kAvatarSize, RacePictures::kAvatarSize);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 64);

    StartTheRace();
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
