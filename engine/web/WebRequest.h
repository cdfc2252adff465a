#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/Texture.h"

namespace vantrek {

// One web request made by WebClient. The transfer runs while the client is polled; the game only looks:
// isDone, then error (empty when it went well), text, bytes or the decoded picture.
class WebRequest {
  public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done; }
    // Why the request failed: no connection, a time-out, an HTTP status of 400 or more ("HTTP 404").
    // Empty while running and after success. A failed request may still carry the server's reply.
    const std::string& error() const { return error_; }
    std::string text() const { return {reply.begin(), reply.end()}; }
    const std::vector<std::uint8_t>& bytes() const { return reply; }
    // The reply decoded as a PNG or JPEG picture, once done; null when it is not one.
    std::shared_ptr<Texture> texture() const;

    // Drops the reply, and stops the transfer if it still runs; the request then counts as done.
    void Release();
    bool isReleased() const { return released; }

  private:
    friend class WebClient;
    friend class Web;

    void Finish(std::string failure);

    std::string url_;
    bool done = false;
    bool released = false;
    std::string error_;
    std::vector<std::uint8_t> reply;
    mutable std::shared_ptr<Texture> decoded;
    mutable bool decodeTried = false;
};

}  // namespace vantrek
