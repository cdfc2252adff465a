#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrek::test {

// The real vantrek-relay on 127.0.0.1 at a free port, started for a test and stopped by its process id.
class RelayProcess {
  public:
    explicit RelayProcess(const std::vector<std::string>& arguments = {});
    ~RelayProcess();
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    std::uint16_t port() const { return port_; }
    // Asks the relay to stop and waits for it; its exit status.
    int Stop();

  private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace vantrek::test
