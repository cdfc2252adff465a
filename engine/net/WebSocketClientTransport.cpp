/*
 * Carries packets between the game and the relay over a WebSocket, using Asio and Beast without a
 * thread of its own for the handlers. `Open` starts a chain of resolve, connect and handshake in
 * which each handler starts the next operation. The handlers run only inside `Poll` or `Close`, so
 * a link makes headway only while the game keeps polling. They leave their results in `events`,
 * while `Send` leaves packets in `queue` for the write handler to work through.
 */
#include "engine/net/WebSocketClientTransport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace vantrek::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// Lives as long as any of its pending operations, so closing the transport mid-operation is safe.
struct WebSocketClientTransport::Link : std::enable_shared_from_this<Link> {
    asio::io_context io;
    tcp::resolver resolver{io};
    beast::websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer buffer;
    std::deque<Bytes> queue;
    std::vector<TransportEvent> events;
    bool open = false;
    bool closed = false;

    // A read and a write can both fail on one broken link, so `closed` lets only the first failure
    // queue an event. `Close` sets the flag beforehand, which keeps the operations it cancels
    // silent.
    void Lost(const beast::error_code& error) {
        if (closed) return;
        closed = true;
        events.push_back(
            {TransportEvent::Kind::disconnected, {}, "connection to the relay lost: " + error.message()});
    }

    void Connect(const std::string& host, std::uint16_t port) {
        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this(), host](beast::error_code error, auto endpoints) {
                                   if (error) return self->Lost(error);
                                   // Tries the resolved endpoints in turn and reports an error
                                   // only when none of them accepts.
                                   asio::async_connect(
                                       self->ws.next_layer(), endpoints,
                                       [self, host](beast::error_code connectError, const tcp::endpoint&) {
                                           if (connectError) return self->Lost(connectError);
                                           self->Handshake(host);
                                       });
                               });
    }

    void Handshake(const std::string& host) {
        ws.binary(true);
        // A larger incoming message fails the read and so ends the link. The cap works out at 8 *
        // (24576 + 8) + 256 = 196928 bytes.
        ws.read_message_max(kMaxPacketBytes);
        ws.async_handshake(host, "/", [self = shared_from_this()](beast::error_code error) {
            if (error) return self->Lost(error);
            self->open = true;
            self->events.push_back({TransportEvent::Kind::connected, {}, {}});
            self->Read();
            if (!self->queue.empty()) self->Write();
        });
    }

    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Lost(error);
            auto data = self->buffer.cdata();
            const auto* bytes = static_cast<const std::uint8_t*>(data.data());
            self->events.push_back({TransportEvent::Kind::received, Bytes(bytes, bytes + data.size()), {}});
            // `async_read` appends to the buffer, so without this the next packet would begin with
            // the bytes of this one.
            self->buffer.consume(self->buffer.size());
            self->Read();
        });
    }

    // Beast allows one write at a time, and the Asio buffer only points at the bytes. The front
    // packet therefore stays queued until its write completes; adding to the back of a deque does
    // not move it.
    void Write() {
        ws.async_write(asio::buffer(queue.front()),
                       [self = shared_from_this()](beast::error_code error, std::size_t) {
                           if (error) return self->Lost(error);
                           self->queue.pop_front();
                           if (!self->queue.empty()) self->Write();
                       });
    }
};

WebSocketClientTransport::WebSocketClientTransport(std::string host, std::uint16_t port)
    : host_(std::move(host)), port_(port) {}

WebSocketClientTransport::~WebSocketClientTransport() {
    Close();
}

void WebSocketClientTransport::Open() {
    Close();
    link_ = std::make_shared<Link>();
    link_->Connect(host_, port_);
}

void WebSocketClientTransport::Send(const Bytes& packet, Delivery) {
    if (!link_ || link_->closed) return;
    link_->queue.push_back(packet);
    // A size of 1 means the new packet is alone and no write is running. With 2 or more, the
    // handler of the running write gets to it.
    if (link_->open && link_->queue.size() == 1) link_->Write();
}

void WebSocketClientTransport::Close() {
    if (!link_) return;
    link_->closed = true;
    beast::error_code ignored;
    link_->ws.next_layer().close(ignored);
    // Let the cancelled operations finish so that they release the link.
    link_->io.restart();
    link_->io.poll();
    link_.reset();
}

std::vector<TransportEvent> WebSocketClientTransport::Poll() {
    if (!link_) return {};
    auto link = link_;
    // An `io_context` that ran out of work stays stopped, and `poll` would return at once without
    // this.
    link->io.restart();
    link->io.poll();
    auto events = std::move(link->events);
    link->events.clear();
    return events;
}

}  // namespace vantrek::net
