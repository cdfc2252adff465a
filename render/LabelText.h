#pragma once

#include "engine/ui/ScreenRect.h"
#include "render/TextPainter.h"

namespace vantrek {

class Text;

// A label as the text pipeline takes it: its rich-text runs in one block (each character tagged
// with its run's colour), its font, size at the canvas's scale, alignment and wrapping inside the
// screen rectangle it was laid out to, and the colours to paint it with.
struct LabelText {
    TextBlock block;
    TextPaint paint;

    // Nothing to draw when the block is empty.
    static LabelText Of(const Text& text, const ScreenRect& rect);
};

}  // namespace vantrek
