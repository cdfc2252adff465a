#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScreenRect.h"

namespace vantrek {

class World;
class GameObject;
class Graphic;
struct UIDrawItem;

// The user interface as it is drawn and hit: the graphics of every active canvas, canvases by
// sortingOrder (then hierarchy order), inside a canvas parents before children and children in
// order. The renderer draws this list front to back as given; the pointer hits it back to front.
// Each call brings the layout up to date first (see UILayout), which costs little when nothing changed.
class UITree {
  public:
    // Active, enabled canvases in draw order.
    static std::vector<GameObject*> Canvases(const World& world);
    // Active, enabled graphics in draw order.
    static std::vector<Graphic*> Graphics(const World& world);
    // The same graphics with their rectangles and clips, as the layout placed them.
    static const std::vector<UIDrawItem>& DrawList(const World& world);
    // The rectangle the object's drawing and hits are clipped to (its RectMask2D objects, itself
    // included), computed now; none when nothing clips it.
    static std::optional<ScreenRect> ClipRect(const GameObject& object);
    // The topmost raycast-target graphic under the point, or null.
    static Graphic* Raycast(const World& world, Vector2 point);
};

}  // namespace vantrek
