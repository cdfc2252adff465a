/*
 * Walks the UI draw list once per frame and adds images, raw images and labels to one batch, in
 * list order. Render stores the screen height first, because Clip, Vertex and DrawText need it to
 * turn upward y into the batch's downward y. Vertex gives image corners their position, texture
 * coordinates and colour, while labels go to the text painter. A texture id of 0 means the shape
 * is drawn in plain colour.
 */
#include "render/UiRenderer.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"
#include "engine/web/Sprite.h"
#include "render/LabelText.h"

namespace vantrek {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The texture coordinates of a part of a texture given as layouts cut pictures (x, y, width, height
// in fractions, from the lower-left corner), as Vertex reads them: v of the top edge in yMin, of the
// bottom edge in yMax. Pictures are stored top row first; render targets bottom row first.
ScreenRect TextureUv(const Vector4& part, bool bottomUp) {
    // Here yMin is the larger value: a whole render target gives v 1 at the top edge and 0 at the
    // bottom, so Vertex runs through it backwards.
    if (bottomUp) return {part.x, part.y + part.w, part.x + part.z, part.y};
    // For example, y 0.5 with height 0.25 gives v 0.25 at the top edge and 0.5 at the bottom.
    return {part.x, 1 - part.y - part.w, part.x + part.z, 1 - part.y};
}

}  // namespace

void UiRenderer::Render(const World& world, int width, int height) {
    height_ = height;
    // Clip skips a value equal to clip_, so this must match the batch, which is taken to start
    // each frame unclipped.
    clip_.reset();
    batch_.Begin(width, height);
    for (const UIDrawItem& item : UITree::DrawList(world)) {
        const Graphic* graphic = item.graphic;
        const ScreenRect& rect = item.rect;
        Clip(item.clip);
        if (const auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, rect);
        else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
            DrawRawImage(*raw, rect);
        else if (const auto* text = dynamic_cast<const Text*>(graphic))
            DrawText(*text, rect);
    }
    batch_.End();
}

void UiRenderer::Clip(const std::optional<ScreenRect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        batch_.ClearClip();
        return;
    }
    const auto h = static_cast<float>(height_);
    // The flip swaps the edges: at height 600, y from 100 to 250 becomes 350 to 500, with yMax
    // giving the top.
    batch_.SetClip(clip->xMin, h - clip->yMax, clip->xMax, h - clip->yMin);
}

UiVertex UiRenderer::Vertex(const Graphic& graphic, const ScreenRect& rect, Vector2 at,
                            const ScreenRect& uv) const {
    float fx = rect.width() > 0 ? (at.x - rect.xMin) / rect.width() : 0;
    float fy = rect.height() > 0 ? (at.y - rect.yMin) / rect.height() : 0;  // 0 bottom, 1 top
    Color color = graphic.drawColor();
    // The gradient is sampled at the vertex's own height in the rect and tints the graphic's
    // colour rather than replacing it.
    if (const auto* gradient = graphic.gameObject().GetComponent<UIGradient>();
        gradient && gradient->enabled())
        color = Multiply(color, gradient->ColorAt(fy));
    return {at.x, static_cast<float>(height_) - at.y, uv.xMin + fx * uv.width(),
            uv.yMin + (1 - fy) * uv.height(), color};
}

void UiRenderer::DrawImage(const Image& image, const ScreenRect& rect) {
    unsigned texture = 0;
    ScreenRect uv = TextureUv({0, 0, 1, 1}, false);
    std::pair<int, int> size{0, 0};
    if (image.picture) {
        const Sprite& sprite = *image.picture;
        texture = textures_.Picture(sprite.texture());
        const auto w = static_cast<float>(sprite.texture()->width());
        const auto h = static_cast<float>(sprite.texture()->height());
        const Rect& r = sprite.rect();
        // The sprite's rect is in pixels from the lower left: x 64 and width 64 in a texture 256
        // wide give u from 0.25 to 0.5.
        uv = TextureUv({r.x / w, r.y / h, r.width / w, r.height / h}, false);
        size = {static_cast<int>(r.width), static_cast<int>(r.height)};
    } else if (!image.sprite.empty()) {
        texture = textures_.Find(image.sprite);
        uv = TextureUv({0, 0, 1, 1}, textures_.IsTarget(image.sprite));
        size = textures_.SizeOf(image.sprite);
    }
    ScreenRect area = rect;
    // For a sprite, size is that of its own rect, not of the whole texture. Flat colour has no
    // proportions to keep and fills the rect.
    if (texture != 0 && image.preserveAspect && size.first > 0 && size.second > 0)
        area = Image::FitAspect(rect, static_cast<float>(size.first), static_cast<float>(size.second));
    std::vector<Vector2> fan = image.FillFan(area);
    if (fan.size() < 3) return;
    QuadMode mode = texture != 0 ? QuadMode::texture : QuadMode::colour;
    // Coordinates are taken relative to the whole area, so a partly filled image shows part of its
    // picture instead of squeezing all of it in.
    UiVertex hub = Vertex(image, area, fan[0], uv);
    // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4), which all share the first
    // point.
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        batch_.AddTriangle(hub, Vertex(image, area, fan[i], uv), Vertex(image, area, fan[i + 1], uv), mode,
                           texture);
}

void UiRenderer::DrawRawImage(const RawImage& image, const ScreenRect& rect) {
    unsigned texture = 0;
    bool bottomUp = false;
    if (image.picture) {
        texture = textures_.Picture(image.picture);
    } else if (!image.texture.empty()) {
        texture = textures_.Find(image.texture);
        bottomUp = textures_.IsTarget(image.texture);
    }
    const ScreenRect uv = TextureUv(image.uvRect, bottomUp);
    QuadMode mode = texture != 0 ? QuadMode::texture : QuadMode::colour;
    // The corners run clockwise from the top left, and both triangles share the diagonal from a to
    // c.
    UiVertex a = Vertex(image, rect, {rect.xMin, rect.yMax}, uv);
    UiVertex b = Vertex(image, rect, {rect.xMax, rect.yMax}, uv);
    UiVertex c = Vertex(image, rect, {rect.xMax, rect.yMin}, uv);
    UiVertex d = Vertex(image, rect, {rect.xMin, rect.yMin}, uv);
    batch_.AddTriangle(a, b, c, mode, texture);
    batch_.AddTriangle(a, c, d, mode, texture);
}

void UiRenderer::DrawText(const Text& text, const ScreenRect& rect) {
    const LabelText label = LabelText::Of(text, rect);
    if (label.block.text.empty()) return;
    // The painter takes the rect's top-left corner with y downwards: at height 600, a yMax of 580
    // becomes 20.
    painter_.Draw(batch_, label.block, rect.xMin, static_cast<float>(height_) - rect.yMax, label.paint);
}

}  // namespace vantrek
