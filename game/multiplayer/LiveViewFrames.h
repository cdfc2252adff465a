#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/Texture.h"

namespace vantrek {

class Image;

// The live view's frames: what a race sends of its own screen, and showing what arrives.
struct LiveViewFrames {
    // The player's view as a JPEG of `width` x `height`: what the race camera drew into `renderTarget`
    // or, where nothing draws (the simulator, a bot), a sketch of the character on its three lanes.
    static std::vector<std::uint8_t> Capture(const std::string& renderTarget, int width, int height);
    // The sketch alone.
    static Texture SketchView(int width, int height);
    // Decodes a received frame (refused when larger than `width` x `height`) into `shown` and lets
    // `image` show it; false when the frame was dropped, and the last good frame stays.
    static bool Show(const std::vector<std::uint8_t>& frame, int width, int height,
                     std::shared_ptr<Texture>& shown, Image* image);
};

}  // namespace vantrek
