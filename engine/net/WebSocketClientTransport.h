#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/Transport.h"

namespace vantrek::net {

// A link to the relay over WebSocket, as a browser has it: one binary message per packet, ordered and
// certain whatever the delivery asked for.
class WebSocketClientTransport : public ClientTransport {
  public:
    WebSocketClientTransport(std::string host, std::uint16_t port);
    ~WebSocketClientTransport() override;

    void Open() override;
    void Send(const Bytes& packet, Delivery delivery) override;
    void Close() override;
    std::vector<TransportEvent> Poll() override;

    // The open socket and what it reported; each platform's file defines it.
    struct Link;

  private:
    std::string host_;
    std::uint16_t port_;
    std::shared_ptr<Link> link_;
};

}  // namespace vantrek::net
