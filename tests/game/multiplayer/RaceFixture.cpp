/*
 * Runs a game world and a bare second client against one relay in the same process, all driven
 * from the test's own thread. Nothing moves unless Step is called: it passes messages along and
 * advances both sides, and the waiting helpers repeat it. The peer's callbacks record what reaches
 * it, and the room and race helpers wait on those records before they send the next message of the
 * exchange.
 */
#include "tests/game/multiplayer/RaceFixture.h"

#include <algorithm>
#include <thread>

#include "engine/ui/Text.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/Modules.h"

namespace vantrek::test {

// Looks through everything recorded so far, so a call from an earlier race also counts. A test
// that runs two races has to clear the calls in between.
bool RacePeer::Received(const std::string& method) const {
    return std::any_of(calls.begin(), calls.end(), [&](const RemoteCall& c) { return c.method == method; });
}

RelayWorld::RelayWorld() {
    Launch();
    Modules::linkPost = noScoreServer.Url("/vantrek/PostScoreVantrek.php");
    // The pictures are static and would otherwise carry over from the test before.
    RacePictures::myAvatar.reset();
    RacePictures::enemyAvatar.reset();
    world.SetContent(&content);
    auto own = relay.Link();
    // The raw pointer is taken before ownership moves on to the service, so that a test can still
    // cut the connection through it.
    link = own.get();
    auto installed = std::make_unique<RealtimeService>(std::move(own));
    service = installed.get();
    world.AddSystem(std::move(installed));

    auto theirs = relay.Link();
    peer.link = theirs.get();
    peer.client = std::make_unique<RealtimeClient>(std::move(theirs));
    auto& callbacks = peer.client->callbacks;
    // The callbacks are set before Connect, so the records cover the session from its first
    // message.
    callbacks.remoteCall = [this](const RemoteCall& call) { peer.calls.push_back(call); };
    callbacks.objectCreated = [this](const net::ObjectInfo& object) { peer.objects.push_back(object); };
    callbacks.roomLeft = [this] { peer.events.push_back("left"); };
    callbacks.otherPlayerLeft = [this](const net::PlayerInfo&) { peer.events.push_back("other left"); };
    EXPECT_TRUE(peer.client->Connect("v1.0", "Bob"));
}

RelayWorld::~RelayWorld() {
    // The content library is a member of this class and is destroyed before the inherited world,
    // so the world has to let go of it first.
    world.SetContent(nullptr);
}

RaceFixture::RaceFixture() {
    Modules::namePlayOnline = "Alice";
    GameObject* searchBox = world.CreateObject("Search");
    search = searchBox->AddComponent<MessageFindOpponent>();
    GameObject* panelObject = world.CreateObject("ViewEnemy");
    panel = panelObject->AddComponent<RunEffectViewEnemy>();
    panel->textMessage = world.CreateObject("TextMessage", panelObject)->AddComponent<Text>();
    panelObject->SetActive(false);
    live = world.CreateObject("Live")->AddComponent<Image>();
    GameObject* manager = world.CreateObject("NetworkManager");
    race = manager->AddComponent<NetworkMagnager>();
    race->messageFindBox = searchBox;
    race->panelViewEnemy = panelObject;
    race->imageShowLive = live;
    Modules::panelViewEnemy = panelObject;
    Modules::networkManager = manager;
    world.Frame(1.0 / 60);

    EXPECT_TRUE(client().Connect("v1.0", Modules::namePlayOnline));
    // Test bodies start with both clients in the lobby, from where they can open or join a room at
    // once.
    EXPECT_TRUE(RunUntil([&] { return client().InLobby() && peer.client->InLobby(); }));
}

// The relay is pumped around each side's turn: first for what the test has just sent, then for
// what the frame sent to the peer, last for what the peer sent back. An exchange therefore needs
// few steps.
void RelayWorld::Step() {
    relay.Pump();
    world.Frame(1.0 / 60);
    relay.Pump();
    peer.client->Service();
    relay.Pump();
}

// The condition is tested before the clock, so one that already holds costs no step. The limit is
// real time, while each step is 1/60 second of game time: with at least 1 ms of sleep per step, 3
// seconds allow at most 3000 steps, or 50 seconds of game time.
bool RelayWorld::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RelayWorld::RunFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    // The added second keeps the timeout from ending the wait before the requested time is over.
    RunUntil([&] { return std::chrono::steady_clock::now() >= end; }, time + std::chrono::seconds(1));
}

// Counts frames and does not sleep: 2.5 seconds are 150 steps, however long they really take.
void RelayWorld::RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        Step();
}

// Needs a search that is running or about to run on this device. It uses EXPECT because ASSERT
// cannot be used in a function that returns a value.
std::string RelayWorld::JoinedByQuickMatch() {
    EXPECT_TRUE(RunUntil([&] { return peer.client->InLobby(); }));
    EXPECT_TRUE(peer.client->CreateRoom(""));
    EXPECT_TRUE(RunUntil([&] { return peer.Received("AskJoinRoom"); }, std::chrono::seconds(10)));
    const std::string name = std::get<std::string>(Received("AskJoinRoom").arguments.at(0));
    // The reply is the name list with the host first, separated by a semicolon, such as
    // "Bob;Alice".
    EXPECT_TRUE(peer.Call(net::CallTarget::others, "SendJoinRoom", {"Bob;" + name}));
    return name;
}

void RelayWorld::PeerStartsTheRace() {
    ASSERT_TRUE(peer.client->CreateObject("PreSyncServer"));
    ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendSyncServer"));
    // The longer limit leaves room for the guest, which counts down to its own "0" before it
    // answers.
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncClient"); }, std::chrono::seconds(10)));
    ASSERT_TRUE(peer.Call(net::CallTarget::all, "SendStartGame"));
    ASSERT_TRUE(RunUntil([&] { return Modules::startViewOnline; }));
}

// Returns the first matching call, or an empty one if there is none. The reference points into the
// peer's record, which may move when another call arrives, so copy what is needed before stepping
// on.
const RemoteCall& RelayWorld::Received(const std::string& method) const {
    for (const RemoteCall& call : peer.calls)
        if (call.method == method) return call;
    static const RemoteCall none;
    return none;
}

void RaceFixture::HostWithPeer() {
    ASSERT_TRUE(client().CreateRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return client().InRoom(); }));
    ASSERT_TRUE(peer.client->JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return peer.client->InRoom() && client().PlayerCount() == 2; }));
    ASSERT_TRUE(peer.Call(net::CallTarget::host, "AskJoinRoom", {std::string("Bob")}));
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendJoinRoom"); }));
}

void RaceFixture::JoinPeer() {
    ASSERT_TRUE(peer.client->CreateRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return peer.client->InRoom(); }));
    ASSERT_TRUE(client().JoinRoom("Track"));
    ASSERT_TRUE(RunUntil([&] { return peer.Received("AskJoinRoom"); }));
    ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendJoinRoom", {std::string("Bob;Alice")}));
    ASSERT_TRUE(RunUntil([&] { return Modules::listNamePlayer.size() == 2; }));
}

void RaceFixture::StartRaceAsHost() {
    // A failed ASSERT in a helper ends just that helper; the steps here would still run and fail
    // in turn.
    HostWithPeer();
    // Called directly, so the race starts without the search's countdown.
    race->StartGame();
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncServer"); }));
    // The peer answers the handshake as a device does.
    ASSERT_TRUE(peer.client->CreateObject("PreSyncClient"));
    ASSERT_TRUE(peer.Call(net::CallTarget::host, "SendSyncClient"));
    ASSERT_TRUE(RunUntil([&] { return Modules::startViewOnline; }));
}

}  // namespace vantrek::test
