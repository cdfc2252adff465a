#include "server/relay/WebSocketRelayHost.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <unordered_map>

#include "server/relay/DescriptorLimit.h"
#include "server/relay/RepeatedFailureLog.h"

namespace vantrek::relay {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// Stream items waiting for a slow link beyond this are dropped: a newer one is on its way.
constexpr std::size_t kQueuedBeforeDroppingStreams = 4;
// An accept that failed (most often for want of a free descriptor), or that waits for a connection to
// end, is tried again after this: at once, it would fail again at once, and spin.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);
// Descriptors the process keeps for everything but browsers (its UDP sockets, wake-ups, the log, ...).
constexpr std::uint64_t kDescriptorsKept = 64;

std::size_t MostConnections(std::size_t asked) {
    if (asked > 0) return asked;
    std::uint64_t limit = DescriptorLimit();
    return static_cast<std::size_t>(limit > 2 * kDescriptorsKept ? limit - kDescriptorsKept : limit / 2);
}
}  // namespace

struct WebSocketRelayHost::Impl {
    Impl(WebSocketRelayHost& owner_, RelayHub& hub_, const std::string& address, std::uint16_t port,
         const Deadlines& deadlines_, std::size_t mostConnections_)
        : owner(owner_),
          hub(hub_),
          deadlines(deadlines_),
          mostConnections(MostConnections(mostConnections_)),
          acceptor(io, tcp::endpoint(asio::ip::make_address(address), port)) {}

    void Accept();
    void AcceptLater();

    WebSocketRelayHost& owner;
    RelayHub& hub;
    Deadlines deadlines;
    std::size_t mostConnections;
    // Before `io`, whose pending handlers may hold the last sessions when it goes.
    std::size_t connections = 0;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry{io};
    RepeatedFailureLog acceptFailures{"relay: WebSocket accept failed"};
    RepeatedFailureLog doorFull{"relay: WebSocket door full, newcomers wait", LogLevel::warning};
    std::unordered_map<PeerId, std::shared_ptr<Session>> sessions;
};

class WebSocketRelayHost::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(Impl& host, tcp::socket socket) : host_(host), ws_(std::move(socket)) { ++host_.connections; }
    ~Session() { --host_.connections; }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start() {
        ws_.read_message_max(net::kMaxPacketBytes);
        ws_.binary(true);
        // Beast drops a socket that has not upgraded in time, and pings an open one that has gone quiet.
        ws_.set_option(
            websocket::stream_base::timeout{host_.deadlines.upgrade, host_.deadlines.silence, true});
        ws_.async_accept([self = shared_from_this()](beast::error_code error) {
            if (error) return;
            self->peer_ = self->host_.hub.Lock().Attach(self->host_.owner);
            self->host_.sessions[self->peer_] = self;
            self->Read();
        });
    }

    void Send(const net::Bytes& packet, net::Delivery delivery) {
        if (closing_) return;
        // The queue includes the packet being written: with four in it, a fifth unreliable one is
        // dropped but a reliable one is still queued.
        if (delivery == net::Delivery::unreliable && queue_.size() >= kQueuedBeforeDroppingStreams) return;
        queue_.push_back(packet);
        // A stream allows one write at a time. A size of 1 means none was under way; otherwise the
        // running write's handler goes on to this packet.
        if (queue_.size() == 1) Write();
    }

    // Closes once what is queued has gone out.
    void Close() {
        closing_ = true;
        // With packets still queued, the handler of the last write shuts the connection instead.
        if (queue_.empty()) Shut();
    }

  private:
    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Gone();
            auto data = self->buffer_.cdata();
            self->host_.hub.Lock().relay().Received(
                self->peer_, {static_cast<const std::uint8_t*>(data.data()), data.size()},
                Relay::Clock::now());
            // async_read appends to the buffer, so without this the next message would arrive
            // joined to this one. The relay has finished with the span by now.
            self->buffer_.consume(self->buffer_.size());
            self->Read();
        });
    }

    void Write() {
        // The write reads straight from the front element, which must stay until the handler pops
        // it; push_back on a deque does not move existing elements.
        ws_.async_write(asio::buffer(queue_.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) return self->Gone();
                            self->queue_.pop_front();
                            if (!self->queue_.empty()) return self->Write();
                            if (self->closing_) self->Shut();
                        });
    }

    void Shut() {
        ws_.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->Gone(); });
    }

    // A failed read, a failed write and a finished close can all lead here for one session. Peer
    // numbers start at 1, so 0 marks a session that never attached or is already detached. Asio
    // does not run a handler inside the call that starts its operation, so the hub's non-recursive
    // mutex is not held by this thread on entry.
    void Gone() {
        if (peer_ == 0) return;
        host_.sessions.erase(peer_);
        host_.hub.Lock().Detach(std::exchange(peer_, 0));
    }

    Impl& host_;
    websocket::stream<tcp::socket> ws_;
    beast::flat_buffer buffer_;
    std::deque<net::Bytes> queue_;
    PeerId peer_ = 0;
    bool closing_ = false;
};

void WebSocketRelayHost::Impl::Accept() {
    // Newcomers wait in the kernel's queue while the door is full, rather than take the descriptors
    // the process needs; connections that overstay their deadlines free it soon.
    if (connections >= mostConnections) {
        doorFull.Failed(std::to_string(connections) + " connections held");
        return AcceptLater();
    }
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) {
            acceptFailures.Failed(error.message());
            return AcceptLater();
        }
        // The next accept is asked for first, so that a session that fails to start stops no other.
        Accept();
        std::make_shared<Session>(*this, std::move(socket))->Start();
    });
}

void WebSocketRelayHost::Impl::AcceptLater() {
    acceptRetry.expires_after(kAcceptRetry);
    acceptRetry.async_wait([this](beast::error_code error) {
        if (!error) Accept();
    });
}

WebSocketRelayHost::WebSocketRelayHost(RelayHub& hub, const std::string& address, std::uint16_t port,
                                       const Deadlines& deadlines, std::size_t mostConnections)
    : impl_(std::make_unique<Impl>(*this, hub, address, port, deadlines, mostConnections)) {
    impl_->Accept();
}

WebSocketRelayHost::~WebSocketRelayHost() {
    // Done while `impl_` still exists, because the relay may send to the remaining sessions as one
    // leaves. Outside Service those sends are only posted, so `sessions` does not change during
    // the loop.
    for (auto& [peer, session] : impl_->sessions)
        impl_->hub.Lock().Detach(peer);
    impl_->sessions.clear();
}

std::uint16_t WebSocketRelayHost::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

void WebSocketRelayHost::Service(std::uint32_t timeoutMs) {
    // An io_context that ran out of work stays stopped, and run_for would then return at once.
    impl_->io.restart();
    impl_->io.run_for(std::chrono::milliseconds(timeoutMs));
}

bool WebSocketRelayHost::OnOwnThread() const {
    // True only inside a handler that Service is running; a call between two Service calls counts
    // as foreign and is posted.
    return impl_->io.get_executor().running_in_this_thread();
}

void WebSocketRelayHost::Wake() {
    // Posting is allowed from any thread and also ends the wait inside run_for.
    asio::post(impl_->io, [this] { DeliverWaiting(); });
}

void WebSocketRelayHost::SendNow(PeerId peer, const net::Bytes& packet, net::Delivery delivery) {
    // The session may have gone while the packet waited in the mailbox; the packet is then
    // dropped.
    if (auto found = impl_->sessions.find(peer); found != impl_->sessions.end())
        found->second->Send(packet, delivery);
}

void WebSocketRelayHost::DisconnectNow(PeerId peer) {
    if (auto found = impl_->sessions.find(peer); found != impl_->sessions.end()) found->second->Close();
}

}  // namespace vantrek::relay
