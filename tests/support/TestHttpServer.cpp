/*
 * Serves HTTP to tests from one accepting thread plus one thread per connection. Each connection
 * carries a single request: it is read, recorded, passed to the handler, held at the gate and then
 * answered. The mutex guards the recorded requests, the gate flag and the list of connection
 * threads, while `stopping` is atomic because the polling loops read it without the lock. Handlers
 * run outside the lock and may overlap, so state they share needs its own protection.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vantrek::test {

namespace {

// The longest a poll waits before its loop looks at `stopping` again.
constexpr int pollMilliseconds = 20;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A '%' with fewer than two characters after it is kept as it stands. In "a%20b+c" the digits 20
// are read as hex 32, a space, and the plus becomes a space too, giving "a b c".
std::string DecodeFormComponent(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void SendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return; a SIGPIPE would end the whole test program.
        ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string TestHttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins when a header is repeated.
        if (EqualIgnoringCase(key, name)) return value;
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> TestHttpRequest::FormFields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string_view rest = body;
    while (!rest.empty()) {
        // Fields are split before they are decoded, so an encoded '&' or '=' stays part of its
        // value. The body "a=1&b" gives a with "1", then b with an empty value.
        std::string_view field = rest.substr(0, rest.find('&'));
        rest = field.size() < rest.size() ? rest.substr(field.size() + 1) : std::string_view{};
        std::size_t equals = field.find('=');
        std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : field.substr(equals + 1);
        fields.emplace_back(DecodeFormComponent(field.substr(0, equals)), DecodeFormComponent(value));
    }
    return fields;
}

TestHttpServer::TestHttpServer(Handler requestHandler) : handler(std::move(requestHandler)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back once the socket is
    // bound.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started in the constructor body because the mutex and the connection list are declared after
    // `acceptor` and must exist before AcceptLoop uses them.
    acceptor = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<TestHttpRequest> TestHttpServer::requests() const {
    std::lock_guard lock(mutex);
    return received;
}

void TestHttpServer::CloseGate() {
    std::lock_guard lock(mutex);
    gateOpen = false;
}

void TestHttpServer::OpenGate() {
    {
        std::lock_guard lock(mutex);
        gateOpen = true;
    }
    gateChanged.notify_all();
}

void TestHttpServer::Stop() {
    // Only the first call does the work, so the destructor may follow an explicit Stop.
    if (stopping.exchange(true)) return;
    // `stopping` is already set here, so a waiting answer wakes and goes out, and closing the gate
    // later holds nothing back.
    OpenGate();
    // Once the acceptor has ended, no new connection thread can be added to the list taken below.
    acceptor.join();
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex);
        // The threads are joined without the lock, since Serve needs it to finish.
        running.swap(connections);
    }
    for (std::thread& connection : running)
        connection.join();
    close(listener);
}

void TestHttpServer::AcceptLoop() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // A plain accept would block until a client came, and Stop could not join this thread.
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(mutex);
        // The thread is kept in the list until Stop joins it, even when it has long finished.
        connections.emplace_back([this, connection] { Serve(connection); });
    }
}

void TestHttpServer::Serve(int connection) {
    TestHttpRequest request;
    if (ReadRequest(connection, request)) {
        {
            std::lock_guard lock(mutex);
            // Recorded before the handler runs and before the gate, so a test can see a request
            // that is still waiting for its answer.
            received.push_back(request);
        }
        TestHttpResponse response = handler(request);
        // The handler has already run; a closed gate delays only the sending.
        WaitAtGate();
        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                           "\r\nContent-Type: " + response.contentType +
                           "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n";
        if (!response.location.empty()) head += "Location: " + response.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        SendAll(connection, head + response.body);
    }
    close(connection);
}

bool TestHttpServer::ReadRequest(int connection, TestHttpRequest& request) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    std::size_t bodyLength = 0;
    char buffer[4096];
    while (!stopping) {
        // The blank line after the head takes 4 bytes. With the head ending at 60 and a
        // Content-Length of 5, 69 bytes are needed.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        // The client closed or failed before the request was complete, so it is neither recorded
        // nor answered.
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
        // All data so far is searched, because the blank line can be split between two reads. The
        // head is parsed once, when its end is first found.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            // These views point into `data`, which must not grow while they are in use; the
            // request stores copies.
            std::string_view head(data.data(), headEnd);
            std::size_t lineEnd = head.find("\r\n");
            std::string_view requestLine = head.substr(0, lineEnd);
            std::size_t firstSpace = requestLine.find(' ');
            std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
            request.method = requestLine.substr(0, firstSpace);
            request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
            while (lineEnd != std::string_view::npos) {
                std::size_t next = head.find("\r\n", lineEnd + 2);
                // For the last header `next` is npos, and substr cuts the oversized length at the
                // end of the head.
                std::string_view line = head.substr(lineEnd + 2, next - lineEnd - 2);
                std::size_t colon = line.find(':');
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ')
                    value.remove_prefix(1);
                request.headers.emplace_back(line.substr(0, colon), value);
                lineEnd = next;
            }
            std::string length = request.Header("Content-Length");
            bodyLength = length.empty() ? 0 : std::stoul(length);
        }
    }
    // Stop can end the loop before a whole head has arrived.
    if (headEnd == std::string::npos) return false;
    request.body = data.substr(headEnd + 4, bodyLength);
    return true;
}

void TestHttpServer::WaitAtGate() {
    std::unique_lock lock(mutex);
    gateChanged.wait(lock, [this] { return gateOpen || stopping; });
}

}  // namespace vantrek::test
