/*
 * Converts between encoded picture bytes and textures with stb_image and stb_image_write. Decode
 * and both encoders pass their pixels through RowsTurnedOver and work on packed rows of four bytes
 * per pixel. As a friend of Texture the codec reads and fills its fields directly, so it has to
 * keep the pixel count in step with width and height.
 */
#include "engine/web/ImageCodec.h"

#include <algorithm>
#include <climits>

// The one place the image library's code is compiled; only the two formats the game exchanges.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_STATIC
#include <stb_image.h>
#include <stb_image_write.h>

namespace vantrek {

namespace {

// Decode asks for this many whatever the file holds, so a JPEG without alpha comes out opaque. The
// row lengths below depend on it.
constexpr int channels = 4;

// The writers hand over a picture in several pieces, so each call adds to the end of the vector
// given as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<Texture> ImageCodec::Decode(std::span<const std::uint8_t> encoded) {
    // The library takes the length as an int, so a larger buffer is refused before the cast could
    // change its size.
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, inFile = 0;
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width,
                                             &height, &inFile, channels);
    if (decoded == nullptr) return std::nullopt;
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, more than a 32-bit int holds.
    std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels;
    Texture texture;
    texture.width_ = width;
    texture.height_ = height;
    texture.pixels_ = RowsTurnedOver({decoded, size}, width, height);
    // The pixels were copied while turning the rows over, so the library's buffer can go now.
    stbi_image_free(decoded);
    return texture;
}

std::optional<std::pair<int, int>> ImageCodec::Size(std::span<const std::uint8_t> encoded) {
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, inFile = 0;
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &inFile))
        return std::nullopt;
    return std::pair{width, height};
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Texture& texture, int quality) {
    std::vector<std::uint8_t> out;
    if (texture.pixels_.empty()) return out;
    std::vector<std::uint8_t> rows = RowsTurnedOver(texture.pixels_, texture.width_, texture.height_);
    // JPEG has no alpha, so the writer leaves the fourth channel out.
    stbi_write_jpg_to_func(AppendBytes, &out, texture.width_, texture.height_, channels, rows.data(),
                           std::clamp(quality, 1, 100));
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) {
    std::vector<std::uint8_t> out;
    if (texture.pixels_.empty()) return out;
    std::vector<std::uint8_t> rows = RowsTurnedOver(texture.pixels_, texture.width_, texture.height_);
    stbi_write_png_to_func(AppendBytes, &out, texture.width_, texture.height_, channels, rows.data(),
                           texture.width_ * channels);
    return out;
}

// Turning twice gives the original, so one function serves both directions. The pixels must hold
// width x height x 4 bytes. For 2 x 3 pixels the stride is 8: row 0 goes to byte 16, row 1 stays
// at 8 and row 2 goes to 0.
std::vector<std::uint8_t> ImageCodec::RowsTurnedOver(std::span<const std::uint8_t> pixels, int width,
                                                     int height) {
    std::size_t stride = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> result(pixels.size());
    for (int row = 0; row < height; ++row) {
        auto from = pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row));
        auto to =
            result.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height - 1 - row));
        std::copy(from, from + static_cast<std::ptrdiff_t>(stride), to);
    }
    return result;
}

}  // namespace vantrek
