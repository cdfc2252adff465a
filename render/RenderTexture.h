#pragma once

#include "engine/web/Texture.h"

namespace vantrek {

// An offscreen colour and depth target, drawn by a second camera and shown by a raw image (the
// online race's live view, the UI thumbnails).
class RenderTexture {
  public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned texture() const { return colour_; }

    // The lower-left `width` x `height` corner, cut to the target.
    Texture ReadPixels(int width, int height);

    // Draws go here until Unbind; the previous framebuffer comes back afterwards.
    void Bind();
    void Unbind();

  private:
    int width_, height_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int previous_ = 0;
};

}  // namespace vantrek
