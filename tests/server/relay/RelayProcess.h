#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrek::test {

// How a test starts the relay.
struct RelayLaunch {
    std::vector<std::string> arguments;
    // The descriptor limits it starts under (soft, hard); the test's own when unset.
    std::optional<rlimit> descriptors;
    // The file its log goes to; the test's standard error when empty.
    std::string log;
    // "NAME=value" settings added to its environment.
    std::vector<std::string> environment;
};

// The real vantrek-relay on 127.0.0.1 at a free port, started for a test and stopped by its process id.
class RelayProcess {
  public:
    explicit RelayProcess(const std::vector<std::string>& arguments = {});
    explicit RelayProcess(const RelayLaunch& launch);
    ~RelayProcess();
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    pid_t pid() const { return pid_; }
    std::uint16_t port() const { return port_; }
    // The WebSocket door's port, when the launch asked for one with --websocket-port.
    std::uint16_t webSocketPort() const { return webSocketPort_; }
    // Asks the relay to stop and waits for it; its exit status.
    int Stop();

  private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
    std::uint16_t webSocketPort_ = 0;
};

}  // namespace vantrek::test
