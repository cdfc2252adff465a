/*
 * Produces JPEG frames of a race view and puts received frames on an Image. Capture reads the
 * render target and falls back to SketchView, a simple drawing made from the main character's
 * position, when no picture can be read. Show goes the other way, from bytes to a texture and a
 * sprite.
 */
#include "game/multiplayer/LiveViewFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/RenderCapture.h"
#include "engine/ui/Image.h"
#include "engine/web/ImageCodec.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/Modules.h"

namespace vantrek {
namespace {

// The end coordinates are exclusive and the area is clipped to the picture, so callers may pass
// blocks that reach over an edge.
void Fill(Texture& picture, int x0, int y0, int x1, int y1, Color color) {
    for (int y = std::max(y0, 0); y < std::min(y1, picture.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, picture.width()); ++x)
            picture.SetPixel(x, y, color);
}

}  // namespace

std::vector<std::uint8_t> LiveViewFrames::Capture(const std::string& renderTarget, int width, int height) {
    auto drawn = RenderCapture::Read(renderTarget, width, height);
    const Texture picture = drawn ? std::move(*drawn) : SketchView(width, height);
    return ImageCodec::EncodeJpeg(picture, Texture::defaultJpegQuality);
}

Texture LiveViewFrames::SketchView(int width, int height) {
    Texture picture(width, height);
    // Rows count up from the ground: at height 200 the ground fills rows 0 to 109 and the sky
    // starts at 110.
    const int horizon = height * 11 / 20;
    Fill(picture, 0, horizon, width, height, {0.55f, 0.78f, 0.95f, 1});
    Fill(picture, 0, 0, width, horizon, {0.35f, 0.36f, 0.4f, 1});
    // Lanes at x = -5, 0 and 5 over the width, the character a block on its lane at its height.
    const float laneWidth = static_cast<float>(width) / 3;
    for (int lane = 1; lane < 3; ++lane) {
        const int x = static_cast<int>(std::lround(laneWidth * static_cast<float>(lane)));
        Fill(picture, x, 0, x + 1, horizon, {0.9f, 0.9f, 0.85f, 1});
    }
    GameObject* character = Modules::mainCharacter.Get();
    if (!character) return picture;
    const Vector3 p = character->transform.position();
    // The road spans x from -7.5 to 7.5, which puts the lanes at 1/6, 1/2 and 5/6 of the width,
    // the middle of each third.
    const float across = std::clamp((p.x + 7.5f) / 15.0f, 0.0f, 1.0f);
    const int cx = static_cast<int>(std::lround(across * static_cast<float>(width)));
    // At height 200, a y of 4 lifts the block by 20 pixels; the clamp stops the lift at a quarter
    // of the height.
    const int lift =
        static_cast<int>(std::lround(std::clamp(p.y, 0.0f, 10.0f) * static_cast<float>(height) / 40));
    const int half = std::max(width / 12, 1);
    Fill(picture, cx - half, 2 + lift, cx + half, 2 + lift + height / 5, {1.0f, 0.55f, 0.1f, 1});
    return picture;
}

bool LiveViewFrames::Show(const std::vector<std::uint8_t>& frame, int width, int height,
                          std::shared_ptr<Texture>& shown, Image* image) {
    auto decoded = RacePictures::DecodeWithin(frame, width, height);
    // On a failed decode the previous texture and sprite stay in place.
    if (!decoded) return false;
    shown = std::move(decoded);
    if (image) {
        // The shown part is the frame's size, which a smaller frame cuts.
        const Rect rect{0, 0, static_cast<float>(std::min(width, shown->width())),
                        static_cast<float>(std::min(height, shown->height()))};
        image->SetSprite(Sprite::Create(shown, rect, {0.5f, 0.5f}));
    }
    return true;
}

}  // namespace vantrek
