/*
 * Flattens the fields that bear on an object's layout into one row of floats. Of goes through the
 * object's parts in a fixed order and streams each into a Writer; a part that is absent writes
 * nothing, so later values move forward.
 */
#include "engine/ui/LayoutInputs.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"

namespace vantrek {

namespace {

// Writes values one after the other into the record.
class Writer {
  public:
    // Keeps a bare pointer into the array and checks no bounds: the writes of Of must fit the 32
    // places.
    explicit Writer(std::array<float, 32>& values) : out_(values.data()) {}
    Writer& operator<<(float v) {
        *out_++ = v;
        return *this;
    }
    Writer& operator<<(Vector2 v) { return *this << v.x << v.y; }
    Writer& operator<<(bool v) { return *this << (v ? 1.0f : 0.0f); }
    template <class E>
    requires std::is_enum_v<E> Writer& operator<<(E v) { return *this << static_cast<float>(v); }

  private:
    float* out_;
};

}  // namespace

LayoutInputs LayoutInputs::Of(const GameObject& object, const UIParts& parts) {
    LayoutInputs in;
    Writer w(in.values);
    if (const RectTransform* r = parts.rect) {
        const Transform& t = object.transform;
        w << r->anchorMin << r->anchorMax << r->pivot << r->sizeDelta << r->anchoredPosition
          << t.localPosition.x << t.localPosition.y << t.localScale.x << t.localScale.y;  // 14
    }
    if (const LayoutElement* e = parts.element)
        w << e->preferredWidth << e->preferredHeight << e->ignoreLayout;
    if (const LayoutGroup* g = parts.group)
        w << g->padding.x << g->padding.y << g->padding.z << g->padding.w << g->spacing << g->childAlignment
          << g->childControlWidth << g->childControlHeight << g->childForceExpandWidth
          << g->childForceExpandHeight;  // 10
    // With all six parts present the values number 14 + 3 + 10 + 2 + 1 + 2 = 32, so the row is
    // exactly full.
    if (const ContentSizeFitter* f = parts.fitter) w << f->horizontalFit << f->verticalFit;
    // Keeps all the bits; converting to float would turn 16777217 into 16777216.
    if (const Canvas* c = parts.canvas) w << std::bit_cast<float>(c->sortingOrder);
    if (const CanvasScaler* s = parts.scaler) w << s->referenceResolution;
    return in;
}

}  // namespace vantrek
