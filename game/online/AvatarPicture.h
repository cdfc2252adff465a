#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/web/Sprite.h"
#include "engine/web/Texture.h"

namespace vantrek {

// Players' pictures named in the leaderboards and the opponent lists.
struct AvatarPicture {
    static constexpr int maxSide = 128;

    // The picture's lower-left corner, at most 128 x 128 pixels (a larger one is cut, never scaled),
    // with its pivot at that corner.
    static std::shared_ptr<const Sprite> Corner(std::shared_ptr<const Texture> picture);

    // Downloads the picture at `url`, looking every 0.1 s whether it has come. `show` gets it only when
    // it came without an error; the address "Null" (no picture) asks nothing. A failed download shows
    // nothing, so the default picture stays.
    using Shown = std::function<void(std::shared_ptr<Texture>)>;
    static Routine Download(std::string url, Shown show);
};

}  // namespace vantrek
