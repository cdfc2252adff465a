/*
 * Drives two simulated games through quick match, the lobby and a private room, and checks what
 * both sides show and store. The tests steer each game by JSON commands: clicks on scene paths,
 * direct method calls, and reads or writes of values by path. Nothing advances by itself: a game
 * moves only when its frames are run, so a test acts and then passes a condition to the fixture's
 * turn loop, which alternates both games and services any extra clients. Waiting on one game alone
 * leaves the other standing still.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/net/EnetClientTransport.h"
#include "engine/services/RealtimeClient.h"
#include "tests/server/relay/RelayProcess.h"
#include "tests/support/InteractiveSim.h"
#include "tests/support/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

using test::InteractiveSim;

const char* kFind = "/Canvas/FindOpponents";
const char* kLobby = "/Canvas/NetworkBox";
// A path names a scene object, "#" picks a component on it and "." a field of that component, so
// kPanel + ".statusRun" reads the field statusRun of RunEffectViewEnemy.
const char* kPanel = "/Canvas/Play/ViewEnemy#RunEffectViewEnemy";
const Json kRed = Json::array({1.0, 0.0, 0.0, 1.0});

// Only builds the command; nothing happens until it is passed to a game's Command.
Json Click(const std::string& path) {
    return {{"op", "click"}, {"path", path}};
}

// Reaches a component's method directly, for actions that the tests do not trigger through a
// button. Without args the method gets an empty array, not null.
Json CallOn(const std::string& path, const std::string& component, const std::string& method,
            Json args = Json::array()) {
    return {{"op", "call"},
            {"path", path},
            {"component", component},
            {"method", method},
            {"args", std::move(args)}};
}

// Two real games, the real relay and the real score server on 127.0.0.1, taking turns of a few frames
// each, as two players on two devices would race. Alice plays on A, Bob on B.
class TwoSimulatorRace : public testing::Test {
  protected:
    // The games start in the body because their arguments need the ports of relay and scores,
    // which the member initialisers have already brought up by then.
    TwoSimulatorRace() {
        a = Start("sim-device-000a", "Alice");
        b = Start("sim-device-000b", "Bob");
    }

    std::unique_ptr<InteractiveSim> Start(const std::string& device, const std::string& name) {
        auto sim = std::make_unique<InteractiveSim>(std::vector<std::string>{
            "--device-id", device, "--set", "relayAddress=127.0.0.1:" + std::to_string(relay.port()), "--set",
            "scoreServerBase=http://127.0.0.1:" + std::to_string(scores.port())});
        sim->Command({{"op", "boot"}});
        sim->Command({{"op", "set"}, {"path", "Modules.namePlayOnline"}, {"value", name}});
        sim->Command({{"op", "set"}, {"path", "Modules.fbName"}, {"value", name}});
        return sim;
    }

    // Turns of both games until `done` holds; false after `turns`.
    bool Until(const std::function<bool()>& done, int turns = 600) {
        // The condition is tested before each turn, so one that already holds costs no frames. The
        // default 600 turns give each game up to 1800 frames and sleep at least 1.2 seconds in
        // total.
        for (int i = 0; i < turns; ++i) {
            if (done()) return true;
            a->Frames(3);
            b->Frames(3);
            for (auto& client : others)
                client->Service();
            // The relay and the score server work in real time, not in frames; the pause gives
            // them time to answer between turns.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Looks once more, since the last turn may have brought the condition about.
        return done();
    }

    // Anything other than a JSON true, null included, counts as not active.
    static bool Active(InteractiveSim& sim, const std::string& path) {
        return sim.Command({{"op", "active"}, {"path", path}})["value"] == true;
    }
    // The length of the game's player list serves as its room state: 0 outside a room, 1 while
    // waiting alone, 2 once an opponent is in.
    static size_t Names(InteractiveSim& sim) { return sim.Get("Modules.listNamePlayer").size(); }

    // Returns right after the click, so the caller has to wait with Until for the match itself.
    // The 30 frames in between run this game only.
    void QuickMatch(InteractiveSim& sim) {
        sim.Command(Click("/Canvas/Menu/Buttons/ButtonOnline"));
        sim.Frames(30);
        sim.Command(Click("/Canvas/OnlineChoice/Box/ButtonQuickMatch"));
    }

    void OpenLobby(InteractiveSim& sim) {
        sim.Command(Click("/Canvas/Menu/Buttons/ButtonOnline"));
        sim.Frames(30);
        sim.Command(Click("/Canvas/OnlineChoice/Box/ButtonLobby"));
        sim.Frames(30);
    }

    // The multiplayer ranking as the score server has it: "name;picture;wins" lines.
    std::string Ranking() {
        return test::ScoreClient(scores.port())
            .Post(test::kMultiplayerPath, "table=useVantrek&limit=30")
            .body;
    }

    // The order of these members matters: scores keeps its database in folder, and both games are
    // given the servers' ports. Destruction runs backwards, so the clients and games go first and
    // the folder outlives the server that writes in it.
    test::RelayProcess relay;
    test::TempDirectory folder;
    test::ScoreServerProcess scores{folder.path(), (folder.path() / "scores.sqlite").string()};
    std::unique_ptr<InteractiveSim> a, b;
    // Other players at the relay, served with the games' turns.
    std::vector<std::unique_ptr<RealtimeClient>> others;
};

TEST_F(TwoSimulatorRace, QuickMatchCountsDownStartsAndTheCrashDecidesWithTheThirdWinsBonus) {
    // Two earlier wins make the coming one Bob's third, the one that earns the bonus.
    b->Command({{"op", "set"}, {"path", "Modules.totalWin"}, {"value", 2}});
    QuickMatch(*b);
    // Bob must be in his room before Alice searches; that makes him first in the list both games
    // are expected to show.
    ASSERT_TRUE(Until([&] { return Names(*b) == 1; })) << b->Log();
    QuickMatch(*a);
    ASSERT_TRUE(Until([&] { return Names(*a) == 2 && Names(*b) == 2; })) << a->Log() << b->Log();
    EXPECT_EQ(a->Get("Modules.listNamePlayer"), Json::array({"Bob", "Alice"}));
    EXPECT_EQ(b->Get("Modules.listNamePlayer"), Json::array({"Bob", "Alice"}));

    // The condition also records the countdown: it samples the text each turn and keeps it only
    // while the number is visible and differs from the last one kept, so 3, 3, 2 is stored as 3,
    // 2.
    std::vector<std::string> counted;
    const std::string number = std::string(kFind) + "/Box/NumLoading#Text.text";
    ASSERT_TRUE(Until([&] {
        const std::string shown = a->Get(number);
        if (Active(*a, std::string(kFind) + "/Box/NumLoading") &&
            (counted.empty() || counted.back() != shown))
            counted.push_back(shown);
        return a->Get("Modules.startViewOnline") == true && b->Get("Modules.startViewOnline") == true;
    })) << a->Log()
        << b->Log();
    EXPECT_EQ(counted.front(), "3");
    EXPECT_TRUE(Until(
        [&] { return a->Get("Modules.statusGame") == "play" && b->Get("Modules.statusGame") == "play"; }));
    EXPECT_FALSE(Active(*a, kFind));
    // The live views arrive on both sides.
    ASSERT_TRUE(Until([&] {
        return !a->Get("/Canvas/Play/ViewEnemy/LiveView#Image.picture").is_null() &&
               !b->Get("/Canvas/Play/ViewEnemy/LiveView#Image.picture").is_null();
    })) << a->Log()
        << b->Log();

    // Alice crashes: her run leaves the room, as the character does on a crash during a race.
    a->Command(CallOn("/NetworkManager", "NetworkMagnager", "CancelRoom"));
    ASSERT_TRUE(Until([&] {
        return a->Get(std::string(kPanel) + ".statusRun") == true &&
               b->Get(std::string(kPanel) + ".statusRun") == true;
    })) << a->Log()
        << b->Log();
    EXPECT_EQ(a->Get("/Canvas/Play/ViewEnemy/TextMessage#Text.text"), "YOU\nLOSE");
    EXPECT_EQ(b->Get("/Canvas/Play/ViewEnemy/TextMessage#Text.text"), "YOU\nWIN");
    // Each side posts its result as it is decided, and counts it no longer once the server has it.
    EXPECT_TRUE(Until([&] { return a->Get("Modules.loseNow") == 0 && b->Get("Modules.winNow") == 0; }))
        << a->Log() << b->Log();
    // Read only after both counters are back to 0, when the results have reached the server. Bob
    // has 1 win here but 3 in his own total, because the two set at the start exist only in his
    // game.
    EXPECT_EQ(Ranking(), "Bob;Null;1\nAlice;Null;0");
    EXPECT_EQ(b->Get("Modules.totalWin"), 3);
    EXPECT_EQ(b->Get("Modules.bonusWin"), 1);

    ASSERT_TRUE(Until([&] {
        return Active(*a, "/Canvas/ResultOnline") && Active(*b, "/Canvas/ResultOnline");
    })) << a->Log()
        << b->Log();
    EXPECT_EQ(b->Get("/Canvas/TextEffectWinLose/Lines/BonusAmount#Text.text"), "+1000 coins");
    EXPECT_FALSE(Active(*a, "/Canvas/TextEffectWinLose/Lines/BonusAmount"));
    b->Command(Click("/Canvas/ResultOnline/ButtonOkay"));
    EXPECT_EQ(b->Get("Modules.statusGame"), "menu");
}

TEST_F(TwoSimulatorRace, TheLobbyListsTenOfTwelveRoomsAndRefusesANameOfSpaces) {
    for (int i = 1; i <= 12; ++i) {
        auto client = std::make_unique<RealtimeClient>(
            std::make_unique<net::EnetClientTransport>("127.0.0.1", relay.port()));
        ASSERT_TRUE(client->Connect("v1.0", "Waiting" + std::to_string(i)));
        // Keeping the client in others is what gets it serviced during Until; its connection needs
        // that to reach the lobby.
        others.push_back(std::move(client));
    }
    ASSERT_TRUE(Until([&] {
        for (auto& c : others)
            if (!c->InLobby()) return false;
        return true;
    }));
    for (size_t i = 0; i < others.size(); ++i)
        ASSERT_TRUE(others[i]->CreateRoom("Room" + std::to_string(i + 1)));
    OpenLobby(*a);
    const std::string list = std::string(kLobby) + "/Box/PanelNetwork/ContentFullA/ListRoom";
    auto rows = [&] {
        int count = 0;
        const Json answer = a->Command({{"op", "children"}, {"path", list}});
        // Other children of the list are passed over; only the row copies count.
        for (const Json& name : answer["value"])
            count += name == "Item(Clone)";
        return count;
    };
    ASSERT_TRUE(Until([&] { return rows() == 10; })) << a->Log();
    // Each room holds just its creator, so one of two places is taken.
    EXPECT_EQ(a->Get(list + "/Item(Clone)/Member#Text.text"), "1/2");

    const std::string input = std::string(kLobby) + "/Box/PanelNetwork/NamePlay/Input";
    a->Command({{"op", "set"}, {"path", input + "#InputField.text"}, {"value", "    "}});
    a->Command(Click(std::string(kLobby) + "/Box/PanelNetwork/ButtonCreateRoom"));
    EXPECT_EQ(a->Get("Modules.namePlayOnline"), "Alice");
    EXPECT_EQ(a->Get(input + "/Placeholder#Text.color"), kRed);
    // A condition that never holds simply passes time: 30 turns, or 90 frames per game, in which a
    // room, had one been requested, could show up as a name in the list.
    Until([&] { return false; }, 30);
    EXPECT_EQ(Names(*a), 0u) << "no room was asked for";
}

TEST_F(TwoSimulatorRace, TheHostsKickSendsTheGuestAwayAndTheGuestsKickIsDropped) {
    OpenLobby(*a);
    a->Command({{"op", "set"},
                {"path", std::string(kLobby) + "/Box/PanelNetwork/NameRoom/Input#InputField.text"},
                {"value", "Arena"}});
    ASSERT_TRUE(Until([&] { return Active(*a, std::string(kLobby) + "/Box/PanelNetwork/ContentFullA"); }));
    a->Command(Click(std::string(kLobby) + "/Box/PanelNetwork/ButtonCreateRoom"));
    ASSERT_TRUE(Until([&] { return Names(*a) == 1; })) << a->Log();
    EXPECT_TRUE(Active(*a, "/Canvas/RoomBox"));

    OpenLobby(*b);
    // Joins by room name through the component, without clicking a row in the list.
    b->Command(CallOn(kLobby, "MessageNetwork", "ButtonJoinSelect", Json::array({"Arena"})));
    ASSERT_TRUE(Until([&] { return Names(*a) == 2 && Names(*b) == 2; })) << a->Log() << b->Log();
    EXPECT_EQ(a->Get("/Canvas/RoomBox/Box/TitleBar/TextTitle#Text.text"), "Arena (2/2)");
    EXPECT_EQ(a->Get("/Canvas/RoomBox/Box/NameCompetitor#Text.text"), "Bob");
    EXPECT_EQ(b->Get("/Canvas/RoomBox/Box/NameCompetitor#Text.text"), "Alice");

    // Bob's own kick, which only the host may send, goes nowhere.
    b->Command(CallOn("/Canvas/RoomBox", "MessageRoom", "ButtonKick"));
    // That nothing happens can only be checked after waiting: 60 turns give the kick 180 frames in
    // each game to take effect.
    Until([&] { return false; }, 60);
    EXPECT_EQ(Names(*a), 2u);
    EXPECT_EQ(Names(*b), 2u);

    // Alice created the room and is its host, so the same action works from her side.
    a->Command(Click("/Canvas/RoomBox/Box/ButtonKick"));
    EXPECT_TRUE(Until([&] { return Names(*b) == 0; })) << b->Log();
    // Being sent away before a race must not be credited to Bob as a win.
    EXPECT_EQ(b->Get("Modules.winNow"), 0);
}

}  // namespace
}  // namespace vantrek
