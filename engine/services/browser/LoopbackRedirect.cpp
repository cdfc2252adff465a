// A page cannot listen on a port: the browser build's social network has no redirect of its own yet.
#include "engine/services/LoopbackRedirect.h"

namespace vantrek {

LoopbackRedirect::~LoopbackRedirect() = default;

bool LoopbackRedirect::Open() {
    error_ = "a page in a browser cannot receive the sign-in's redirect on 127.0.0.1";
    return false;
}

void LoopbackRedirect::Close() {
    connections.clear();
    listener = -1;
    port = 0;
}

std::string LoopbackRedirect::address() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LoopbackRedirect::Accept() {}

bool LoopbackRedirect::Serve(Connection&, const std::string&, Fields&, bool&) {
    return true;
}

bool LoopbackRedirect::Poll(const std::string&, Fields&) {
    return false;
}

// Never asked for: no sign-in starts without the redirect.
std::string LoopbackRedirect::CodeChallenge(const std::string&) {
    return {};
}

std::string LoopbackRedirect::RandomToken(int) {
    return {};
}

}  // namespace vantrek
