#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/web/Sprite.h"
#include "engine/web/Texture.h"

namespace vantrek {

class Image;

// The players' pictures of a race, which arrive as bytes while the game runs and so have no name among
// the content's sprites: the own one (set by whoever knows the player's picture; none by default) and the
// opponent's. `Modules::fbMyAvatar` and `fbEnemyAvatar` keep naming content sprites.
struct RacePictures {
    static constexpr int kAvatarSize = 128;
    static constexpr int kFrameWidth = 60;
    static constexpr int kFrameHeight = 80;

    static inline std::shared_ptr<const Sprite> myAvatar;
    static inline std::shared_ptr<const Sprite> enemyAvatar;

    // A JPEG or PNG from the other device, refused (null) when it does not decode or is larger than
    // `maxWidth` x `maxHeight`: its size is read before anything is decoded.
    static std::shared_ptr<Texture> DecodeWithin(std::span<const std::uint8_t> bytes, int maxWidth,
                                                 int maxHeight);
    // A sprite over the whole picture, pivot at its centre.
    static std::shared_ptr<const Sprite> WholeSprite(std::shared_ptr<const Texture> texture);
    // Shows `picture` in `image`, or the empty-picture icon when there is none.
    static void Show(Image* image, const std::shared_ptr<const Sprite>& picture);
};

}  // namespace vantrek
