/*
 * Receives a browser's redirect on a local socket without ever blocking the frame. Open binds the
 * listener, address names it for the outgoing request, and each Poll accepts new connections and
 * reads what has arrived on them. Unfinished requests stay in the connection list until a later
 * Poll; finished ones are answered, closed and removed. Close ends the round trip and may be
 * called at any time. CodeChallenge and RandomToken make the values that such a request carries.
 */
#include "engine/services/LoopbackRedirect.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/web/WebForm.h"

namespace vantrek {

namespace {

// A request line and headers are small; anything longer is not the service's redirect.
constexpr std::size_t maxRequestBytes = 16 * 1024;

// Any status but 200 is worded as a bad request. MSG_NOSIGNAL keeps a peer that has already hung
// up from raising SIGPIPE, which would end the process by default.
void Answer(int socket, int status, const std::string& body) {
    const std::string reason = status == 200 ? "OK" : "Bad Request";
    const std::string reply =
        "HTTP/1.1 " + std::to_string(status) + " " + reason +
        "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n" + body;
    // The socket stays non-blocking; a reply this small fits the socket's buffer at once.
    [[maybe_unused]] ssize_t sent = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

const char* const returnPage =
    "<!doctype html><html><body style=\"font-family:sans-serif;text-align:center;margin-top:20%\">"
    "<h2>Vantrek</h2><p>You can close this page and return to the game.</p></body></html>";

}  // namespace

LoopbackRedirect::~LoopbackRedirect() {
    Close();
}

bool LoopbackRedirect::Open() {
    // Opening again drops the earlier listener and its connections, so an address handed out
    // before no longer holds.
    Close();
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Port 0 lets the system choose a free one; getsockname below then reads the choice back into
    // the same structure.
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    where.sin_port = 0;
    socklen_t length = sizeof where;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length) != 0) {
        // The text is built before Close, whose own system calls could overwrite errno.
        error_ = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        Close();
        return false;
    }
    port = ntohs(where.sin_port);
    error_.clear();
    return true;
}

void LoopbackRedirect::Close() {
    for (Connection& connection : connections)
        close(connection.socket);
    connections.clear();
    if (listener >= 0) close(listener);
    // The value -1 marks the closed state that isOpen and Poll test, and makes a second Close
    // harmless.
    listener = -1;
    port = 0;
}

std::string LoopbackRedirect::address() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LoopbackRedirect::Accept() {
    // Takes all waiting connections in one go; the non-blocking accept fails once none is left,
    // which ends the loop.
    while (true) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        connections.push_back({socket, {}});
    }
}

bool LoopbackRedirect::Serve(Connection& connection, const std::string& state, Fields& query, bool& arrived) {
    char buffer[4096];
    while (true) {
        const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(got));
            if (connection.received.size() > maxRequestBytes) break;
            continue;
        }
        // Nothing more to read for now. Without the blank line that ends the headers, the request
        // is kept for the next Poll; with it, the request is judged below.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (connection.received.find("\r\n\r\n") == std::string::npos) return false;
        }
        break;
    }
    // "GET /?code=...&state=... HTTP/1.1"
    const std::string& text = connection.received;
    const std::size_t lineEnd = text.find("\r\n");
    const std::string line = text.substr(0, lineEnd);
    // The target lies between the first and last space: "GET /?code=a&state=b HTTP/1.1" gives
    // "/?code=a&state=b". A line with a single space makes both positions equal and is refused.
    const std::size_t targetStart = line.find(' ');
    const std::size_t targetEnd = line.rfind(' ');
    bool matches = false;
    Fields fields;
    if (line.rfind("GET ", 0) == 0 && targetStart != targetEnd && lineEnd != std::string::npos) {
        const std::string target = line.substr(targetStart + 1, targetEnd - targetStart - 1);
        const std::size_t question = target.find('?');
        if (question != std::string::npos) fields = WebForm::Decode(target.substr(question + 1));
        matches = std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
            return field.first == "state" && field.second == state;
        });
    }
    // The first match in a pass wins; a second one gets a 400 and leaves the query alone.
    if (matches && !arrived) {
        Answer(connection.socket, 200, returnPage);
        query = std::move(fields);
        arrived = true;
    } else {
        Answer(connection.socket, 400, "");
    }
    return true;
}

bool LoopbackRedirect::Poll(const std::string& state, Fields& query) {
    if (listener < 0) return false;
    Accept();
    bool arrived = false;
    // The predicate does the work: each connection is served once per Poll, and returning true
    // removes it after its socket is closed. The query is written only when Poll returns true.
    std::erase_if(connections, [&](Connection& connection) {
        if (!Serve(connection, state, query, arrived)) return false;
        close(connection.socket);
        return true;
    });
    return arrived;
}

std::string LoopbackRedirect::CodeChallenge(const std::string& verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (unsigned char byte : digest) {
        // Bits collect at the low end and leave six at a time; older ones shifted out at the top
        // are already written. The 32 digest bytes hold 256 bits: 42 characters take 252, and the
        // last 4 are filled up with two zero bits for a 43rd.
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += alphabet[(bits >> count) & 63];
        }
    }
    if (count > 0) out += alphabet[(bits << (6 - count)) & 63];
    return out;
}

std::string LoopbackRedirect::RandomToken(int length) {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::random_device source;
    // The bounds are inclusive and sizeof counts the terminating zero: 66 characters make a size
    // of 67 and a last index of 65.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof alphabet) - 2);
    std::string out;
    for (int i = 0; i < length; ++i)
        out += alphabet[pick(source)];
    return out;
}

}  // namespace vantrek
