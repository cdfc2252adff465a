#pragma once

#include <vector>

namespace vantrek {

class GameObject;
class RectTransform;
class LayoutElement;
class LayoutGroup;
class ContentSizeFitter;
class RectMask2D;
class Canvas;
class CanvasScaler;
class Graphic;

// The components of one object that the layout and the draw list read, found in one pass over
// its components: the first live one of each kind, as GetComponent would find it, left out when
// it is disabled (the canvas counts disabled too, as it places its object all the same); every
// enabled graphic. Enabling or disabling one tells UILayout (UIComponent), which finds them again.
struct UIParts {
    RectTransform* rect = nullptr;
    LayoutElement* element = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    RectMask2D* mask = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;

    static UIParts Of(const GameObject& object);
    // Appends the object's enabled graphics to `graphics`, in component order.
    static UIParts Of(const GameObject& object, std::vector<Graphic*>& graphics);
};

}  // namespace vantrek
