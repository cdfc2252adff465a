#include "engine/web/WebRequest.h"

#include "engine/web/ImageCodec.h"

namespace vantrek {

std::shared_ptr<Texture> WebRequest::texture() const {
    // Decoded on first use: most replies are text and never pay for it.
    if (done && !decodeTried) {
        decodeTried = true;
        if (std::optional<Texture> picture = ImageCodec::Decode(reply)) {
            decoded = std::make_shared<Texture>(std::move(*picture));
        }
    }
    return decoded;
}

void WebRequest::Release() {
    if (!done) Finish("released before it finished");
    released = true;
    reply = {};
    decoded.reset();
    decodeTried = true;
}

void WebRequest::Finish(std::string failure) {
    done = true;
    error_ = std::move(failure);
}

}  // namespace vantrek
