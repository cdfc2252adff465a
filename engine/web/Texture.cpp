/*
 * Holds a picture as one packed byte array and converts its channels to and from floats of 0 to 1.
 * Loading and encoding are left to ImageCodec.
 */
#include "engine/web/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/web/ImageCodec.h"

namespace vantrek {

namespace {

// Rounds to the nearest byte, so 0.5 becomes 128, and a byte read by GetPixel is written back
// unchanged.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Color Texture::GetPixel(int x, int y) const {
    // An empty picture has no edge pixel to fall back on, and the clamps below would get an upper
    // bound of -1.
    if (pixels_.empty()) return Color::clear();
    const std::uint8_t* p = &pixels_[Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[Offset(x, y)];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

bool Texture::LoadImage(std::span<const std::uint8_t> encoded) {
    // Decoded into a separate texture, so a failure leaves this one untouched.
    std::optional<Texture> decoded = ImageCodec::Decode(encoded);
    if (!decoded) return false;
    *this = std::move(*decoded);
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJpeg(*this, quality);
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    return ImageCodec::EncodePng(*this);
}

// Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 x 10 + 3) x 4 =
// 92.
std::size_t Texture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

}  // namespace vantrek
