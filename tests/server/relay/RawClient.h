#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Messages.h"
#include "engine/net/Transport.h"

namespace vantrek::test {

// A client that sends what it is told, unchecked and when it is told, as a modified or a stalled one
// could, over any link; it keeps what the relay said.
class RawClient {
  public:
    // Opens `link` at once.
    explicit RawClient(std::unique_ptr<net::ClientTransport> link);

    void Say(const net::Message& message);
    // Reads what has arrived.
    void Poll();
    // Polls until `done` holds; false after `timeout`.
    bool PollUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

    bool connected() const { return connected_; }
    bool closed() const { return closed_; }
    const std::vector<net::Message>& heard() const { return heard_; }
    // Why the relay turned the connection down, if it did.
    std::optional<std::string> Refusal() const;

  private:
    std::unique_ptr<net::ClientTransport> link_;
    bool connected_ = false;
    bool closed_ = false;
    std::vector<net::Message> heard_;
};

}  // namespace vantrek::test
