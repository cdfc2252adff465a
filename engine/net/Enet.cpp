#include "engine/net/Enet.h"

#include <mutex>
#include <stdexcept>

namespace vantrek::net {
namespace {
std::mutex gMutex;
int gUsers = 0;
}  // namespace

EnetLibrary::EnetLibrary() {
    std::lock_guard lock(gMutex);
    if (gUsers == 0 && enet_initialize() != 0) throw std::runtime_error("ENet could not start");
    ++gUsers;
}

EnetLibrary::~EnetLibrary() {
    std::lock_guard lock(gMutex);
    if (--gUsers == 0) enet_deinitialize();
}

}  // namespace vantrek::net
