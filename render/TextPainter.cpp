/*
 * Draws a text block as alpha-masked quads in a UI batch. Draw takes the placed runs from the
 * layout, turns their atlas pixels into texture coordinates and asks Shade for a colour at the top
 * and bottom edge of each quad.
 */
#include "render/TextPainter.h"

#include <algorithm>

namespace vantrek {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void TextPainter::Draw(UiBatch& batch, const TextBlock& block, float x, float y, const TextPaint& paint) {
    const LaidOutText& laid = layout_.Layout(block);
    constexpr float page = TextAtlas::kPageSize;
    for (const PlacedRun& run : laid.runs) {
        const AtlasEntry& e = run.entry;
        // Width 0 marks a run without a picture, whose page number may name no page.
        if (e.width == 0) continue;
        UiQuad quad{x + run.x, y + run.y, x + run.x + static_cast<float>(e.width),
                    y + run.y + static_cast<float>(e.height)};
        quad.u0 = static_cast<float>(e.x) / page;
        quad.v0 = static_cast<float>(e.y) / page;
        quad.u1 = static_cast<float>(e.x + e.width) / page;
        quad.v1 = static_cast<float>(e.y + e.height) / page;
        quad.top = Shade(paint, block, run.attribute, run.y);
        quad.bottom = Shade(paint, block, run.attribute, run.y + static_cast<float>(e.height));
        batch.Add(quad, QuadMode::alphaMask, atlas_.PageTexture(e.page));
    }
}

Color TextPainter::Shade(const TextPaint& paint, const TextBlock& block, int attribute,
                         float yInBlock) const {
    // Negative attributes take the first colour and those past the end the last. With no colours
    // the upper bound wraps to the largest size_t, and the index goes unused.
    size_t index =
        std::clamp<size_t>(static_cast<size_t>(std::max(attribute, 0)), 0, paint.colours.size() - 1);
    Color base = paint.colours.empty() ? Color::white() : paint.colours[index];
    if (!paint.gradient || block.height <= 0) return base;
    // The gradient spans the block, not the line: 25 pixels down a height of 100 gives 0.25. Text
    // outside the rect keeps the nearest end colour.
    float t = std::clamp(yInBlock / block.height, 0.0f, 1.0f);
    return Multiply(base, Color::Lerp(paint.gradientTop, paint.gradientBottom, t));
}

}  // namespace vantrek
