/*
 * Declares a client transport that owns its ENet host and reports link changes and packets through
 * Poll.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Enet.h"
#include "engine/net/Transport.h"

namespace vantrek::net {

// The game's UDP link to a relay at `host`:`port`.
class EnetClientTransport : public ClientTransport {
  public:
    EnetClientTransport(std::string host, std::uint16_t port);
    ~EnetClientTransport() override;

    void Open() override;
    void Send(const Bytes& packet, Delivery delivery) override;
    void Close() override;
    std::vector<TransportEvent> Poll() override;

  private:
    // Keeps ENet started for this object's whole life, including the Close in its destructor.
    EnetLibrary library_;
    std::string host_;
    std::uint16_t port_;
    ENetHost* enet_ = nullptr;
    ENetPeer* peer_ = nullptr;
    // Failures raised in Open, handed over by the next Poll.
    std::vector<TransportEvent> pending_;
};

}  // namespace vantrek::net
