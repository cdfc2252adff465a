#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace vantrek {

// A picture in memory: width × height pixels of 8-bit RGBA. Row 0 is the bottom row, so a rectangle
// starting at (0, 0) is the lower-left corner, the way the game's layouts cut pictures.
class Texture {
  public:
    static constexpr int defaultJpegQuality = 75;

    Texture() = default;
    // Transparent black.
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    std::span<std::uint8_t> pixels() { return pixels_; }

    // Coordinates outside the picture read the nearest edge pixel; writes outside it are dropped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // Replaces size and pixels with a decoded PNG or JPEG; returns false and keeps the picture as it was
    // when the bytes are neither.
    bool LoadImage(std::span<const std::uint8_t> encoded);
    std::vector<std::uint8_t> EncodeToJPG(int quality = defaultJpegQuality) const;
    std::vector<std::uint8_t> EncodeToPNG() const;

  private:
    friend class ImageCodec;

    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vantrek
