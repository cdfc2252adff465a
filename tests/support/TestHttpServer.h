#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace vantrek::test {

struct TestHttpRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of a header, matched without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
    // The body read as a URL-encoded form, fields in the order they were sent.
    std::vector<std::pair<std::string, std::string>> FormFields() const;
};

struct TestHttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::string location;  // sent as the Location header of a redirect when not empty
};

// A small HTTP/1.1 server on 127.0.0.1 at a free port, for tests of the game's web clients. Every request
// is answered by the handler on its own thread and the connection closed. While the gate is closed, answers
// wait (a server that is slow or dead); stopping the server opens it.
class TestHttpServer {
  public:
    using Handler = std::function<TestHttpResponse(const TestHttpRequest&)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;
    // Every request answered or waiting so far, in the order they arrived.
    std::vector<TestHttpRequest> requests() const;

    void CloseGate();
    void OpenGate();
    void Stop();

  private:
    void AcceptLoop();
    void Serve(int connection);
    bool ReadRequest(int connection, TestHttpRequest& request);
    void WaitAtGate();

    Handler handler;
    int listener = -1;
    int port_ = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    mutable std::mutex mutex;
    std::condition_variable gateChanged;
    bool gateOpen = true;
    std::vector<std::thread> connections;
    std::vector<TestHttpRequest> received;
};

}  // namespace vantrek::test
