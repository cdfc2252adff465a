#include "RawClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/MessageCodec.h"

namespace vantrek::test {

RawClient::RawClient(std::unique_ptr<net::ClientTransport> link) : link_(std::move(link)) {
    link_->Open();
}

void RawClient::Say(const net::Message& message) {
    link_->Send(net::Encode(message), net::DeliveryOf(message));
}

void RawClient::Poll() {
    for (auto& event : link_->Poll()) {
        switch (event.kind) {
            case net::TransportEvent::Kind::connected:
                connected_ = true;
                break;
            case net::TransportEvent::Kind::received: {
                auto decoded = net::Decode(event.packet, net::Origin::relay);
                EXPECT_TRUE(decoded.message) << decoded.error;
                if (decoded.message) heard_.push_back(std::move(*decoded.message));
                break;
            }
            case net::TransportEvent::Kind::disconnected:
                closed_ = true;
                break;
        }
    }
}

bool RawClient::PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::optional<std::string> RawClient::Refusal() const {
    for (const auto& message : heard_) {
        if (const auto* refused = std::get_if<net::Refused>(&message)) return refused->reason;
    }
    return std::nullopt;
}

}  // namespace vantrek::test
