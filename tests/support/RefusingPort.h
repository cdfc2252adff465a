#pragma once

#include <string>

namespace vantrek::test {

// A port on 127.0.0.1 that is bound but never listened on, so every connection to it is refused; holding
// it for the test's life keeps another process from taking it meanwhile.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const;

  private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace vantrek::test
