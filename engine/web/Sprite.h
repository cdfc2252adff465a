#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "engine/web/Rect.h"
#include "engine/web/Texture.h"

namespace vantrek {

// A rectangle of a texture shown as a picture. The pivot is relative to the rectangle: (0, 0) its
// lower-left corner, (0.5, 0.5) its centre.
class Sprite {
  public:
    static constexpr float defaultPixelsPerUnit = 100;

    // A rectangle reaching past the texture is cut to it (with a warning); no texture gives no sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = defaultPixelsPerUnit);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace vantrek
