#include "server/relay/WakeUp.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace vantrek::relay {

WakeUp::WakeUp() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "no eventfd to wake a relay thread");
}

WakeUp::~WakeUp() {
    close(fd_);
}

void WakeUp::Signal() {
    std::uint64_t one = 1;
    // Only fails when the counter is full, which still leaves it readable.
    [[maybe_unused]] auto written = write(fd_, &one, sizeof one);
}

void WakeUp::Clear() {
    std::uint64_t count = 0;
    [[maybe_unused]] auto read = ::read(fd_, &count, sizeof count);
}

}  // namespace vantrek::relay
