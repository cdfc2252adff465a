/*
 * Reads the current OpenGL framebuffer into memory, and saves and loads such frames as images.
 * Pixels are held as four bytes each, RGBA, with the top row first.
 */
#include "render/FrameCapture.h"

#include <epoxy/gl.h>

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace vantrek {

CapturedFrame FrameCapture::Read(int width, int height) {
    CapturedFrame frame{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::vector<uint8_t> bottomUp(frame.rgba.size());
    // Rows of odd widths are not padded to four bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, so rows are copied in reverse: at a height of 800, row
    // 0 comes from row 799.
    for (int y = 0; y < height; ++y)
        std::memcpy(frame.rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row);
    return frame;
}

bool CapturedFrame::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

CapturedFrame CapturedFrame::LoadImage(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the size computed below fits.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // A file that cannot be loaded gives an empty frame.
    if (!pixels) return {};
    CapturedFrame frame{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return frame;
}

}  // namespace vantrek
