/*
 * Works out which part of an image's rectangle shows and returns it as points of a triangle fan.
 * FillFan clamps the amount, turns away empty cases and passes on to BarFan or RadialFan. The
 * radial case is solved on a square of half-size 1 and then stretched onto the rectangle.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"
#include "engine/ui/PictureTraits.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Image);

namespace {

// Directions of the radial origins in a square of half-size 1, y up: bottom, right, top, left.
constexpr Vector2 kRadialOrigins[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The point of the square's outline in the direction `degrees` away from `origin`.
Vector2 OutlinePoint(Vector2 origin, float degrees, bool clockwise) {
    // With y up, a positive angle turns clockwise here: from the bottom {0, -1}, 90 degrees gives
    // {-1, 0}, the left side.
    float a = degrees * std::numbers::pi_v<float> / 180.0f * (clockwise ? 1.0f : -1.0f);
    float c = std::cos(a), s = std::sin(a);
    Vector2 d{origin.x * c + origin.y * s, -origin.x * s + origin.y * c};
    // Dividing by the larger coordinate moves the point from the unit circle out to the square:
    // (-0.71, -0.71) becomes (-1, -1). For a unit vector that coordinate is at least 0.7, so it is
    // never zero.
    float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / reach;
}

}  // namespace

void Image::Reflect(ClassBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("picture", &Image::picture)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetSprite(const std::string& name) {
    sprite = name;
    // A picture left in place would be drawn instead of the named sprite.
    picture.reset();
}

void Image::SetSprite(std::shared_ptr<const Sprite> made) {
    sprite.clear();
    picture = std::move(made);
}

std::vector<Vector2> Image::FillFan(const ScreenRect& rect) const {
    float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0 || rect.width() <= 0 || rect.height() <= 0) return {};
    return fillMethod == FillMethod::radial360 ? RadialFan(rect, fill) : BarFan(rect, fill);
}

std::vector<Vector2> Image::BarFan(const ScreenRect& rect, float fill) const {
    ScreenRect r = rect;
    // Any origin other than 1 fills from the left or bottom.
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::horizontal) {
        float w = rect.width() * fill;
        if (fromFar)
            r.xMin = r.xMax - w;
        else
            r.xMax = r.xMin + w;
    } else {
        float h = rect.height() * fill;
        if (fromFar)
            r.yMin = r.yMax - h;
        else
            r.yMax = r.yMin + h;
    }
    return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
}

std::vector<Vector2> Image::RadialFan(const ScreenRect& rect, float fill) const {
    // The double modulo also brings negative origins into 0..3: -1 becomes 3, and 5 becomes 1.
    Vector2 origin = kRadialOrigins[((fillOrigin % 4) + 4) % 4];
    float sweep = fill * 360.0f;
    Vector2 centre = rect.center();
    Vector2 half = rect.size() / 2;
    auto toRect = [&](Vector2 q) { return Vector2{centre.x + q.x * half.x, centre.y + q.y * half.y}; };

    std::vector<Vector2> fan{centre, toRect(OutlinePoint(origin, 0, fillClockwise))};
    // The outline turns at the corners, which lie 45 degrees on from each origin direction.
    for (float corner = 45; corner < sweep; corner += 90)
        fan.push_back(toRect(OutlinePoint(origin, corner, fillClockwise)));
    // A sweep of 180 passes the corners at 45 and 135, giving five points with hub, start and end.
    // A full sweep ends where it started, which closes the pie.
    fan.push_back(toRect(OutlinePoint(origin, sweep, fillClockwise)));
    return fan;
}

ScreenRect Image::FitAspect(const ScreenRect& rect, float spriteWidth, float spriteHeight) {
    if (spriteWidth <= 0 || spriteHeight <= 0 || rect.width() <= 0 || rect.height() <= 0) return rect;
    // A 100x50 sprite in a 200x200 rectangle gets min(2, 4) = 2, so it becomes 200x100 with 50
    // free above and below.
    float scale = std::min(rect.width() / spriteWidth, rect.height() / spriteHeight);
    Vector2 size{spriteWidth * scale, spriteHeight * scale};
    Vector2 low = rect.center() - size / 2;
    return {low.x, low.y, low.x + size.x, low.y + size.y};
}

}  // namespace vantrek
