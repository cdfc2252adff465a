/*
 * Builds sprites that share ownership of their texture and whose rectangle has been cut to lie
 * within it.
 */
#include "engine/web/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace vantrek {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto width = static_cast<float>(texture->width());
    auto height = static_cast<float>(texture->height());
    Rect inside;
    inside.x = std::clamp(rect.x, 0.0f, width);
    inside.y = std::clamp(rect.y, 0.0f, height);
    // The far edge is clamped first and the width taken from it. In a texture 100 wide, x -10 with
    // width 50 gives x 0 and width 40. The lower bound inside.x stops a negative width: x 120 with
    // width 30 gives x 100 and width 0.
    inside.width = std::clamp(rect.x + rect.width, inside.x, width) - inside.x;
    inside.height = std::clamp(rect.y + rect.height, inside.y, height) - inside.y;
    if (inside != rect) {
        Log::Warning("Sprite: rectangle (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                     ") reaches past the ", texture->width(), " x ", texture->height(),
                     " texture; cut to it");
    }
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), inside, pivot, pixelsPerUnit));
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

}  // namespace vantrek
