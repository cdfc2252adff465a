/*
 * Turns picture bytes from another device into textures and sprites, and shows them or the empty
 * icon. `DecodeWithin` comes first, `WholeSprite` wraps its result, and null passes through to
 * `Show` as no picture.
 */
#include "game/multiplayer/RacePictures.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/web/ImageCodec.h"
#include "game/session/Modules.h"

namespace vantrek {

std::shared_ptr<Texture> RacePictures::DecodeWithin(std::span<const std::uint8_t> bytes, int maxWidth,
                                                    int maxHeight) {
    auto size = ImageCodec::Size(bytes);
    if (!size) {
        Log::Warning("race: dropped a picture that is neither JPEG nor PNG");
        return nullptr;
    }
    // Either side alone is enough to refuse: with a limit of 128 x 128, 128 x 128 passes and 129 x
    // 1 does not.
    if (size->first > maxWidth || size->second > maxHeight) {
        Log::Warning("race: dropped a picture of ", size->first, " x ", size->second, ", larger than ",
                     maxWidth, " x ", maxHeight);
        return nullptr;
    }
    auto decoded = ImageCodec::Decode(bytes);
    if (!decoded) {
        Log::Warning("race: dropped a picture that does not decode");
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(*decoded));
}

std::shared_ptr<const Sprite> RacePictures::WholeSprite(std::shared_ptr<const Texture> texture) {
    if (!texture) return nullptr;
    // Measured before the next line moves `texture` away, after which it may no longer be read.
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

void RacePictures::Show(Image* image, const std::shared_ptr<const Sprite>& picture) {
    if (!image) return;
    if (picture) {
        image->SetSprite(picture);
    } else {
        // Replaces whatever the image showed before, so an earlier opponent's picture does not
        // stay.
        image->SetSprite(Modules::iconAvatarNull);
    }
}

}  // namespace vantrek
