#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrek {

// Pixels of a drawn frame, top row first, RGBA.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool SavePng(const std::string& path) const;
    // PNG or JPEG; an empty frame when the file cannot be read.
    static CapturedFrame LoadImage(const std::string& path);
};

// Reads the bound framebuffer back. Call before the buffer swap: afterwards the back buffer's
// contents are undefined.
class FrameCapture {
  public:
    static CapturedFrame Read(int width, int height);
};

}  // namespace vantrek
