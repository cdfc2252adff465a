/*
 * Creates relay clients for tests and services them on the caller's thread. UdpPlayer only begins
 * to connect; progress comes from ServeUntil.
 */
#include "UdpPlayers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/EnetClientTransport.h"

namespace vantrek::test {

std::unique_ptr<RealtimeClient> UdpPlayer(std::uint16_t port, const std::string& name,
                                          const std::string& version) {
    auto client =
        std::make_unique<RealtimeClient>(std::make_unique<net::EnetClientTransport>("127.0.0.1", port));
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    EXPECT_TRUE(client->Connect(version, name));
    return client;
}

bool ServeUntil(const std::vector<RealtimeClient*>& clients, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // `done` is asked before the deadline, so success on the last turn counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (auto* client : clients)
            client->Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace vantrek::test
