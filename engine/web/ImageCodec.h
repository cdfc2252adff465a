#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/web/Texture.h"

namespace vantrek {

// PNG and JPEG to and from textures. Files store the top row first and textures the bottom row, so every
// conversion turns the rows over.
class ImageCodec {
  public:
    static std::optional<Texture> Decode(std::span<const std::uint8_t> encoded);
    // Width and height from the header alone, without decoding; none when the bytes are no picture.
    static std::optional<std::pair<int, int>> Size(std::span<const std::uint8_t> encoded);
    // quality 1 to 100; an empty picture gives no bytes.
    static std::vector<std::uint8_t> EncodeJpeg(const Texture& texture, int quality);
    static std::vector<std::uint8_t> EncodePng(const Texture& texture);

  private:
    static std::vector<std::uint8_t> RowsTurnedOver(std::span<const std::uint8_t> pixels, int width,
                                                    int height);
};

}  // namespace vantrek
