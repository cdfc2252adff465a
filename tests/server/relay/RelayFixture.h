#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/RealtimeClient.h"
#include "server/relay/LoopbackRelay.h"

namespace vantrek::test {

// One player of a test: a realtime client on a loopback link, with everything its callbacks reported.
struct TestPlayer {
    relay::LoopbackTransport* link = nullptr;
    std::unique_ptr<RealtimeClient> client;
    std::vector<std::string> events;  // "created", "joined", "left", "entered Name", "other left Name", ...
    std::vector<RemoteCall> calls;
    std::vector<net::ObjectInfo> objects;

    bool Saw(const std::string& event) const;
};

// An in-process relay and its players, all served from the test's thread.
class RelayFixture : public testing::Test {
  protected:
    TestPlayer& AddPlayer(const std::string& name, const std::string& version = "v1.0");
    // Services the relay and every player until `done` holds; false after `timeout`.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    void RunFor(std::chrono::milliseconds time);
    // `host` opens `room` and `guest` joins it.
    void MeetInRoom(TestPlayer& host, TestPlayer& guest, const std::string& room = "Track");
    // Hands the relay a packet as if `player`'s client had sent it: what a modified client could do.
    void Forge(TestPlayer& player, const net::Message& message);

    relay::LoopbackRelay relay_;
    std::vector<std::unique_ptr<TestPlayer>> players_;
};

}  // namespace vantrek::test
