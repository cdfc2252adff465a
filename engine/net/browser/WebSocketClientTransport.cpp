// The browser's WebSocket behind the same polled link: the page's event loop runs the socket's callbacks
// between frames, and they only queue what happened for the next `Poll`.
#include <emscripten/websocket.h>

#include <deque>

#include "engine/net/WebSocketClientTransport.h"

namespace vantrek::net {

struct WebSocketClientTransport::Link {
    EMSCRIPTEN_WEBSOCKET_T socket = 0;
    std::vector<TransportEvent> events;
    // Packets asked for before the socket opened go out when it does.
    std::deque<Bytes> queue;
    bool open = false;
    bool closed = false;

    void Lost(const std::string& why) {
        if (closed) return;
        closed = true;
        events.push_back({TransportEvent::Kind::disconnected, {}, "connection to the relay lost: " + why});
    }

    void SendNow(const Bytes& packet) {
        // The browser copies the bytes; a socket that went away answers with an error and closes itself.
        emscripten_websocket_send_binary(socket, const_cast<std::uint8_t*>(packet.data()),
                                         static_cast<std::uint32_t>(packet.size()));
    }
};

namespace {

using Link = WebSocketClientTransport::Link;

EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* data) {
    auto* link = static_cast<Link*>(data);
    link->open = true;
    link->events.push_back({TransportEvent::Kind::connected, {}, {}});
    for (const auto& packet : link->queue)
        link->SendNow(packet);
    link->queue.clear();
    return EM_TRUE;
}

EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* data) {
    auto* link = static_cast<Link*>(data);
    // The relay speaks binary only; a text frame is not one of its packets.
    if (event->isText || link->closed) return EM_TRUE;
    link->events.push_back(
        {TransportEvent::Kind::received, Bytes(event->data, event->data + event->numBytes), {}});
    return EM_TRUE;
}

EM_BOOL OnError(int, const EmscriptenWebSocketErrorEvent*, void* data) {
    static_cast<Link*>(data)->Lost("the socket reported an error");
    return EM_TRUE;
}

EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* data) {
    static_cast<Link*>(data)->Lost("closed with code " + std::to_string(event->code));
    return EM_TRUE;
}

}  // namespace

WebSocketClientTransport::WebSocketClientTransport(std::string host, std::uint16_t port)
    : host_(std::move(host)), port_(port) {}

WebSocketClientTransport::~WebSocketClientTransport() {
    Close();
}

void WebSocketClientTransport::Open() {
    Close();
    link_ = std::make_shared<Link>();
    const std::string url = "ws://" + host_ + ":" + std::to_string(port_) + "/";
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    attributes.url = url.c_str();
    attributes.protocols = nullptr;
    attributes.createOnMainThread = EM_TRUE;
    EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
    if (socket <= 0) {
        link_->Lost("the browser has no WebSocket for " + url);
        return;
    }
    link_->socket = socket;
    emscripten_websocket_set_onopen_callback(socket, link_.get(), OnOpen);
    emscripten_websocket_set_onmessage_callback(socket, link_.get(), OnMessage);
    emscripten_websocket_set_onerror_callback(socket, link_.get(), OnError);
    emscripten_websocket_set_onclose_callback(socket, link_.get(), OnClose);
}

void WebSocketClientTransport::Send(const Bytes& packet, Delivery) {
    if (!link_ || link_->closed) return;
    if (link_->open)
        link_->SendNow(packet);
    else
        link_->queue.push_back(packet);
}

void WebSocketClientTransport::Close() {
    if (!link_) return;
    if (link_->socket > 0) {
        emscripten_websocket_close(link_->socket, 1000, "closed by the game");
        // Deleting takes the socket's handlers away, so no callback reaches the link once it is gone.
        emscripten_websocket_delete(link_->socket);
    }
    link_.reset();
}

std::vector<TransportEvent> WebSocketClientTransport::Poll() {
    if (!link_) return {};
    auto events = std::move(link_->events);
    link_->events.clear();
    return events;
}

}  // namespace vantrek::net
