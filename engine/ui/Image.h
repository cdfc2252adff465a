#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/web/Sprite.h"

namespace vantrek {

VANTREK_ENUM(FillMethod, int, horizontal, vertical, radial360);

// A sprite drawn over the element's rectangle, tinted by its colour. With fillAmount below 1 only
// part of it shows: a bar growing from fillOrigin (horizontal: 0 left, 1 right; vertical:
// 0 bottom, 1 top) or a pie sweeping from fillOrigin (radial360: 0 bottom, 1 right, 2 top,
// 3 left), clockwise or not. With preserveAspect the sprite keeps its proportions inside the
// rectangle. Content names the sprite and the renderer looks it up; a picture made while the game
// runs (a downloaded avatar) goes into `picture`, which is drawn instead while it is set.
//
// JSON: {"type": "Image", "sprite": "IconCoin", "color": [1, 1, 1, 1], "fillMethod": "horizontal" |
//        "vertical" | "radial360", "fillAmount": 1, "fillOrigin": 0, "fillClockwise": true,
//        "preserveAspect": false, "raycastTarget": true, "alpha": 1}
class Image : public Graphic {
    VANTREK_COMPONENT(Image)
    static void Reflect(ClassBuilder<Image>& t);

    std::string sprite;
    std::shared_ptr<const Sprite> picture;
    FillMethod fillMethod = FillMethod::horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Something to show: a named sprite or a picture (a spinner over a loading avatar waits for it).
    bool hasSprite() const { return picture || !sprite.empty(); }
    void SetSprite(const std::string& name);
    void SetSprite(std::shared_ptr<const Sprite> made);

    // The visible part of `rect` as a triangle fan: the first point is the hub, the others run
    // round the outline. Empty when nothing shows. The renderer takes texture coordinates from
    // each point's place in `rect`.
    std::vector<Vector2> FillFan(const ScreenRect& rect) const;
    // The largest rectangle of the sprite's proportions centred in `rect`.
    static ScreenRect FitAspect(const ScreenRect& rect, float spriteWidth, float spriteHeight);

  private:
    std::vector<Vector2> BarFan(const ScreenRect& rect, float fill) const;
    std::vector<Vector2> RadialFan(const ScreenRect& rect, float fill) const;
};

}  // namespace vantrek
