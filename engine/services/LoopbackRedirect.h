#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrek {

// The address on 127.0.0.1 that the social network's sign-in and dialogs send the system browser back
// to, as desktop programs receive such answers. It listens on a free port while a round trip is open
// and is polled from the frame, so nothing waits. Only a request that carries the round trip's own
// "state" value counts: any other program on the machine that calls the address gets a 400 and changes
// nothing. In the browser build there is no listening socket, and Open fails with the reason.
class LoopbackRedirect {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    LoopbackRedirect() = default;
    ~LoopbackRedirect();
    LoopbackRedirect(const LoopbackRedirect&) = delete;
    LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

    // Starts listening; false (with error()) when it cannot.
    bool Open();
    void Close();
    bool isOpen() const { return listener >= 0; }
    // "http://127.0.0.1:<port>/", the redirect address named in the request to the service.
    std::string address() const;
    const std::string& error() const { return error_; }

    // Moves waiting connections on. Returns true, with the query's fields, once a request with the
    // matching state arrived; it is answered with a page telling the player to return to the game.
    bool Poll(const std::string& state, Fields& query);

    // A proof-key challenge for a sign-in (base64url of the SHA-256 of the verifier, no padding), so a
    // code that another program intercepts on its way back is worth nothing without the verifier.
    static std::string CodeChallenge(const std::string& verifier);
    // `length` characters of the unreserved URL alphabet from the system's random source.
    static std::string RandomToken(int length);

  private:
    struct Connection {
        int socket = -1;
        std::string received;
    };

    void Accept();
    // True when the connection is finished with (answered or broken).
    bool Serve(Connection& connection, const std::string& state, Fields& query, bool& arrived);

    int listener = -1;
    int port = 0;
    std::string error_;
    std::vector<Connection> connections;
};

}  // namespace vantrek
