#pragma once

#include <vector>

#include "render/TextLayout.h"
#include "render/UiBatch.h"

namespace vantrek {

// Colours of a block: one per attribute (rich-text span), optionally shaded by a two-colour
// vertical gradient over the block's rect.
struct TextPaint {
    std::vector<Color> colours{Color::white()};
    bool gradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color::white();
};

// Lays a block out and adds its runs to a UI batch at a screen position.
class TextPainter {
  public:
    TextPainter(FontLibrary& fonts, TextAtlas& atlas) : atlas_(atlas), layout_(fonts, atlas) {}

    void Draw(UiBatch& batch, const TextBlock& block, float x, float y, const TextPaint& paint);
    TextLayout& layout() { return layout_; }

  private:
    Color Shade(const TextPaint& paint, const TextBlock& block, int attribute, float yInBlock) const;

    TextAtlas& atlas_;
    TextLayout layout_;
};

}  // namespace vantrek
