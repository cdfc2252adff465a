#pragma once

#include <optional>

#include "engine/ui/ScreenRect.h"
#include "render/TextPainter.h"
#include "render/TextureLibrary.h"
#include "render/UiBatch.h"

namespace vantrek {

class World;
class Graphic;
class Image;
class RawImage;
class Text;

// Draws the user interface over the 3D picture: every graphic of every active canvas in the UI
// layer's draw order, clipped by masks, labels shaped through the text pipeline at the size the
// canvas scales them to.
class UiRenderer {
  public:
    explicit UiRenderer(TextureLibrary& textures) : textures_(textures) {}

    void Render(const World& world, int width, int height);

  private:
    void Clip(const std::optional<ScreenRect>& clip);
    void DrawImage(const Image& image, const ScreenRect& rect);
    void DrawRawImage(const RawImage& image, const ScreenRect& rect);
    void DrawText(const Text& text, const ScreenRect& rect);
    // Screen rectangles have y growing upwards; the batch draws from the top-left corner down.
    UiVertex Vertex(const Graphic& graphic, const ScreenRect& rect, Vector2 at,
                    const ScreenRect& uvRect) const;

    TextureLibrary& textures_;
    FontLibrary fonts_;
    TextAtlas atlas_;
    UiBatch batch_;
    TextPainter painter_{fonts_, atlas_};
    int height_ = 0;
    std::optional<ScreenRect> clip_;
};

}  // namespace vantrek
