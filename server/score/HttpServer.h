#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "server/score/AccessLog.h"
#include "server/score/ScoreService.h"

namespace vantrek::score {

struct HttpSettings {
    std::string address = "127.0.0.1";
    unsigned short port = 8470;  // 0: any free port (see HttpServer::port)
    size_t maxBody = 8 * 1024;
    size_t maxHeader = 8 * 1024;
    std::chrono::seconds idleTimeout{30};
    std::chrono::seconds drainTimeout{10};
};

// HTTP/1.1 on Boost.Beast: keep-alive connections with Nagle's delay off, one request at a time per
// connection, bodies and headers limited in size. Each io_context is run by one thread of its own; the
// first accepts, and every connection lives on one of them in turn, so a connection's work never needs a
// lock or a strand, and the threads never wait for each other.
class HttpServer {
  public:
    HttpServer(std::vector<boost::asio::io_context*> ios, ScoreService& service, AccessLog& log,
               HttpSettings settings);

    // Binds and starts accepting; throws boost::system::system_error when the address cannot be had.
    void Start();
    unsigned short port() const { return port_; }

    // Stops accepting and lets the requests being served finish (at most the drain time-out); then `done`.
    void Shutdown(std::function<void()> done);

    // Counters kept for the session code; not for callers.
    std::atomic<int>& busy() { return busy_; }
    std::atomic<bool>& draining() { return draining_; }
    ScoreService& service() { return service_; }
    AccessLog& log() { return log_; }
    const HttpSettings& settings() const { return settings_; }

  private:
    void Accept();
    void WaitForDrain(std::chrono::steady_clock::time_point deadline, std::function<void()> done);

    std::vector<boost::asio::io_context*> ios_;
    size_t nextContext_ = 0;
    ScoreService& service_;
    AccessLog& log_;
    HttpSettings settings_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer drainTimer_;
    unsigned short port_ = 0;
    std::atomic<int> busy_{0};
    std::atomic<bool> draining_{false};
};

}  // namespace vantrek::score
