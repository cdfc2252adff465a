#include "server/score/HttpServer.h"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <optional>

#include "engine/core/Log.h"

namespace vantrek::score {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
// A connection's stream on its own io_context's executor: no type-erased executor to go through on each
// operation.
using Stream = beast::basic_stream<tcp, asio::io_context::executor_type>;

namespace {

// One client connection: read a request, hand it to the service, write its answer, and again while the
// client keeps the connection alive.
class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(Stream::socket_type socket, HttpServer& server) : stream_(std::move(socket)), server_(server) {
        beast::error_code ignored;
        tcp::endpoint peer = stream_.socket().remote_endpoint(ignored);
        remote_ = ignored ? "unknown" : peer.address().to_string();
    }

    void Read() {
        parser_.emplace();
        parser_->body_limit(server_.settings().maxBody);
        parser_->header_limit(static_cast<uint32_t>(server_.settings().maxHeader));
        stream_.expires_after(server_.settings().idleTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
    }

  private:
    // A client that sends "Expect: 100-continue" holds its body back until it is told to go on, or gets
    // the final answer at once when the request is refused whatever the body holds.
    void OnHeader(beast::error_code error, size_t) {
        if (error || parser_->is_done()) return OnRead(error, 0);
        const http::request<http::string_body>& request = parser_->get();
        const beast::string_view expect = request[http::field::expect];
        // An HTTP/1.0 client knows no interim answers: its expectation is ignored.
        if (expect.empty() || request.version() < 11) return ReadBody();
        if (!beast::iequals(expect, "100-continue"))
            return AnswerBeforeBody({417, "expectation failed: only 100-continue is known", {}, {}});
        const ServiceRequest head{std::string(request.method_string()),
                                  PathOf(request.target()),
                                  {},
                                  remote_,
                                  std::string(request[http::field::origin]),
                                  {},
                                  {}};
        if (std::optional<ServiceResponse> refused = server_.service().RefuseBeforeBody(head))
            return AnswerBeforeBody(std::move(*refused));
        continue_.emplace(http::status::continue_, request.version());
        http::async_write(stream_, *continue_, [self = shared_from_this()](beast::error_code failed, size_t) {
            if (failed) return self->Close();
            self->ReadBody();
        });
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Session::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code error, size_t) {
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == asio::error::connection_reset || error == asio::error::operation_aborted)
            return Close();
        Begin();
        if (error) return Refuse(error);
        http::request<http::string_body>& request = parser_->get();
        keepAlive_ = request.keep_alive();
        TakeHead();
        ServiceRequest serviceRequest{method_,
                                      path_,
                                      std::move(request.body()),
                                      remote_,
                                      std::string(request[http::field::origin]),
                                      std::string(request[http::field::accept_encoding]),
                                      std::string(request[http::field::if_none_match])};
        auto self = shared_from_this();
        server_.service().Handle(serviceRequest, [self](ServiceResponse response) {
            // Most answers come at once on this connection's thread and are written there and then; post
            // answers come from the committing thread and go over to this connection's thread.
            asio::dispatch(self->stream_.get_executor(), [self, response = std::move(response)]() mutable {
                self->Write(std::move(response));
            });
        });
    }

    // A request that could not be read whole gets its status and the connection is closed, because the
    // rest of what the client sent cannot be trusted to start a request.
    void Refuse(beast::error_code error) {
        keepAlive_ = false;
        TakeHead();
        if (error == http::error::body_limit) return Write({413, "request too large", {}, {}});
        if (error == http::error::header_limit) return Write({431, "request headers too large", {}, {}});
        Write({400, "bad request", {}, {}});
    }

    // The body the client still holds back is never read: the connection closes after the answer.
    void AnswerBeforeBody(ServiceResponse answer) {
        Begin();
        keepAlive_ = false;
        TakeHead();
        Write(std::move(answer));
    }

    void Begin() {
        started_ = std::chrono::steady_clock::now();
        server_.busy()++;
    }

    // The method and path for the access log, "?" while the header was not read whole.
    void TakeHead() {
        const bool read = parser_->is_header_done();
        method_ = read ? std::string(parser_->get().method_string()) : "?";
        path_ = read ? PathOf(parser_->get().target()) : "?";
    }

    static std::string PathOf(beast::string_view target) {
        const std::string text(target);
        return text.substr(0, text.find('?'));
    }

    void Write(ServiceResponse answer) {
        bool keepAlive = keepAlive_ && !server_.draining();
        response_.emplace(static_cast<http::status>(answer.status), 11);
        response_->set(http::field::server, "vantrek-score");
        response_->set(http::field::content_type, "text/plain; charset=utf-8");
        // A reply may vary by more than one header, so fields add up; only the type replaces the default.
        for (const auto& [name, value] : answer.headers) {
            if (beast::iequals(name, "Content-Type"))
                response_->set(http::field::content_type, value);
            else
                response_->insert(name, value);
        }
        response_->keep_alive(keepAlive);
        response_->body() = std::move(answer.body);
        response_->prepare_payload();
        size_t bytes = response_->body().size();
        if (method_ == "HEAD") {
            // The length of what a GET would bring, and no body.
            response_->body().clear();
            response_->content_length(bytes);
        }

        AccessEntry entry{
            remote_,
            method_,
            path_,
            answer.status,
            response_->body().size(),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count(),
            answer.device};
        server_.log().Write(entry);
        // The answer gets its own time: a post may have waited for its commit after the read.
        stream_.expires_after(server_.settings().idleTimeout);
        http::async_write(stream_, *response_,
                          beast::bind_front_handler(&Session::OnWrite, shared_from_this(), keepAlive));
    }

    void OnWrite(bool keepAlive, beast::error_code error, size_t) {
        server_.busy()--;
        if (error) return Close();
        if (!keepAlive) return Linger();
        Read();
    }

    // Closing at once while the client is still sending (a body refused as too large) would reset the
    // connection and could destroy the answer before the client reads it: stop sending, then read and
    // drop what still comes until the client closes or a second has passed.
    void Linger() {
        Close();
        stream_.expires_after(std::chrono::seconds(1));
        Drain();
    }

    void Drain() {
        stream_.async_read_some(asio::buffer(discard_),
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (!error) self->Drain();
                                });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    Stream stream_;
    HttpServer& server_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
    std::optional<http::response<http::empty_body>> continue_;
    std::array<char, 4096> discard_;
    std::string remote_, method_, path_;
    bool keepAlive_ = false;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace

HttpServer::HttpServer(std::vector<asio::io_context*> ios, ScoreService& service, AccessLog& log,
                       HttpSettings settings)
    : ios_(std::move(ios)),
      service_(service),
      log_(log),
      settings_(std::move(settings)),
      acceptor_(*ios_.front()),
      drainTimer_(*ios_.front()) {}

void HttpServer::Start() {
    tcp::endpoint endpoint(asio::ip::make_address(settings_.address), settings_.port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_.local_endpoint().port();
    Accept();
}

void HttpServer::Accept() {
    asio::io_context& next = *ios_[nextContext_++ % ios_.size()];
    acceptor_.async_accept(next.get_executor(),
                           [this, &next](beast::error_code error, Stream::socket_type socket) {
                               if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
                               if (!error) {
                                   beast::error_code ignored;
                                   socket.set_option(tcp::no_delay(true), ignored);
                                   auto session = std::make_shared<Session>(std::move(socket), *this);
                                   // The connection starts on its own thread, which does all its work from
                                   // then on.
                                   asio::post(next, [session] { session->Read(); });
                               } else {
                                   Log::Warning("score: accept failed: ", error.message());
                               }
                               Accept();
                           });
}

void HttpServer::Shutdown(std::function<void()> done) {
    asio::post(acceptor_.get_executor(), [this, done = std::move(done)]() mutable {
        draining_ = true;
        beast::error_code ignored;
        acceptor_.close(ignored);
        WaitForDrain(std::chrono::steady_clock::now() + settings_.drainTimeout, std::move(done));
    });
}

void HttpServer::WaitForDrain(std::chrono::steady_clock::time_point deadline, std::function<void()> done) {
    if (busy_ == 0 || std::chrono::steady_clock::now() >= deadline) return done();
    drainTimer_.expires_after(std::chrono::milliseconds(10));
    drainTimer_.async_wait([this, deadline, done = std::move(done)](beast::error_code) mutable {
        WaitForDrain(deadline, std::move(done));
    });
}

}  // namespace vantrek::score
