// vantrek-relay: the room relay of online races. Serves until SIGINT or SIGTERM; tells on standard output
// where it listens, so that whoever started it on port 0 learns the port.
#include <atomic>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "server/relay/DescriptorLimit.h"
#include "server/relay/RelayServer.h"

namespace {

// The only state the signal handler shares with the rest of the program. It is atomic because a
// signal may arrive while another thread is reading it, and nothing here sets it back to false, so
// a stop once asked for stays asked for.
std::atomic<bool> gStop{false};

// Only stores the flag, since a signal handler may interrupt any code, even code in the middle of
// a stream write or holding a lock.
void RequestStop(int) {
    gStop.store(true);
}

// A deadline given in seconds, from a millisecond to an hour.
vantrek::relay::Deadlines::Duration Seconds(const std::string& text) {
    double seconds = vantrek::CommandLine::Number(text);
    if (seconds < 0.001 || seconds > 3600)
        throw std::invalid_argument("expects seconds from 0.001 to 3600, got " + text);
    // Adding a half before the cast rounds to the nearest millisecond: 0.0126 s becomes 13.1 and
    // is kept as 13, where the cast alone would give 12. The smallest accepted value, 0.001 s,
    // becomes 1.5 and so still gives 1, not 0.
    return vantrek::relay::Deadlines::Duration(static_cast<std::int64_t>(seconds * 1000 + 0.5));
}

}  // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1";
    std::uint16_t port = 5055;
    // Unset means no WebSocket at all, which a plain number could not express, since 0 already
    // asks for any free port.
    std::optional<std::uint16_t> webSocketPort;
    unsigned udpThreads = vantrek::relay::RelayServer::kDefaultUdpThreads;
    vantrek::relay::RelayConfig config;
    // The callbacks write straight into the locals above through references, so those must be
    // declared before commandLine and hold their defaults before Parse runs.
    vantrek::CommandLine commandLine(
        "vantrek-relay [options]",
        {{"--bind", "ADDRESS", "address to listen on (default 127.0.0.1)",
          [&](const std::string& v) { address = v; }},
         {"--port", "N", "UDP port, 0 for any free one (default 5055)",
          [&](const std::string& v) {
              // The bounds make the narrowing cast lossless: 65535 is the largest value 16 bits
              // hold.
              port = static_cast<std::uint16_t>(vantrek::CommandLine::Whole(v, 0, 65535));
          }},
         {"--websocket-port", "N", "also accept browsers over WebSocket on this TCP port, 0 for any free one",
          [&](const std::string& v) {
              webSocketPort = static_cast<std::uint16_t>(vantrek::CommandLine::Whole(v, 0, 65535));
          }},
         {"--udp-threads", "N", "threads that serve UDP players, one port for all (default 2)",
          [&](const std::string& v) {
              udpThreads = static_cast<unsigned>(vantrek::CommandLine::Whole(v, 1, 64));
          }},
         {"--game-version", "V", "game version the relay serves (default v1.0)",
          [&](const std::string& v) { config.gameVersion = v; }},
         {"--hello-timeout", "S",
          "seconds a new connection has to say hello before it is refused (default 5)",
          [&](const std::string& v) { config.deadlines.hello = Seconds(v); }},
         {"--upgrade-timeout", "S",
          "seconds a WebSocket connection has to upgrade before it is closed (default 5)",
          [&](const std::string& v) { config.deadlines.upgrade = Seconds(v); }},
         {"--silence-timeout", "S",
          "seconds a silent browser is kept before it is dropped from its room; it is pinged after half "
          "(default 10)",
          [&](const std::string& v) { config.deadlines.silence = Seconds(v); }},
         {"--websocket-connections", "N",
          "WebSocket connections held at once, more wait to be accepted (default: the descriptor limit "
          "less 64)",
          [&](const std::string& v) {
              config.webSocketConnections =
                  static_cast<std::size_t>(vantrek::CommandLine::Whole(v, 1, 10'000'000));
          }}});
    try {
        if (!commandLine.Parse(argc, argv)) {
            std::cout << commandLine.Usage();
            return 0;
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "vantrek-relay: " << e.what() << " (see vantrek-relay --help)\n";
        return 2;
    }
    try {
        // Comes before the server is built because the default number of WebSocket connections is
        // reckoned from the descriptor limit.
        vantrek::Log::Info("vantrek-relay: up to ", vantrek::relay::RaiseDescriptorLimit(),
                           " open descriptors");
        vantrek::relay::RelayServer server(address, port, webSocketPort, config, udpThreads);
        // From here on a signal sets the flag instead of ending the process. The handlers are in
        // place before the listening line is printed, so whoever waits for that line may send a
        // signal right after it.
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        // Asks the server for its port because the variable still holds 0 after --port 0. The endl
        // flushes: into a pipe, the line could otherwise sit in the buffer while the starter waits
        // for it.
        std::cout << "vantrek-relay: listening on " << address << ":" << server.UdpPort()
                  << " for game version " << config.gameVersion << std::endl;
        if (auto ws = server.WebSocketPort()) {
            std::cout << "vantrek-relay: WebSocket on " << address << ":" << *ws << std::endl;
        }
        server.Run(gStop);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "vantrek-relay: " << e.what() << "\n";
        return 2;
    }
}
