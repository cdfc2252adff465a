#include "SimOps.h"

namespace vantrek {

std::map<std::string, SimOps::Entry>& SimOps::table() {
    static std::map<std::string, Entry> handlers;
    return handlers;
}

void SimOps::Register(const std::string& op, Handler handler) {
    table()[op] = Entry{std::move(handler), false};
}

void SimOps::RegisterFallback(const std::string& op, Handler handler) {
    auto it = table().find(op);
    if (it == table().end()) table()[op] = Entry{std::move(handler), true};
}

const SimOps::Handler* SimOps::Find(const std::string& op) {
    auto it = table().find(op);
    return it == table().end() ? nullptr : &it->second.handler;
}

}  // namespace vantrek
