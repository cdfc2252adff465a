#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/compat/Compat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"

namespace vantrek {

// Every field value the layout reads from one object (rect fields, the transform's x, y and
// scale, layout element, group, fitter, canvas order and scaler), kept to tell without laying out
// whether a layout must run again. Compared bit for bit, so that a NaN reads as unchanged.
class LayoutInputs {
  public:
    static LayoutInputs Of(const GameObject& object, const UIParts& parts) {
        LayoutInputs in;
        uint64_t* out = in.bits_.data();
        Visit(object, parts, [&out](uint64_t v) { *out++ = v; });
        return in;
    }
    // Whether the object's fields still hold these values; the check of every frame.
    bool Match(const GameObject& object, const UIParts& parts) const {
        const uint64_t* at = bits_.data();
        uint64_t differs = 0;
        Visit(object, parts, [&](uint64_t v) { differs |= v ^ *at++; });
        return differs == 0;
    }
    bool operator==(const LayoutInputs&) const = default;

  private:
    // Two values to a slot, so that a rect transform takes seven.
    static uint64_t Bits(float a, float b = 0) {
        return BitCast<uint32_t>(a) | uint64_t{BitCast<uint32_t>(b)} << 32;
    }
    static uint64_t Bits(Vector2 v) { return Bits(v.x, v.y); }

    template <class F>
    [[gnu::always_inline]] static void Visit(const GameObject& object, const UIParts& parts, F&& put) {
        if (const RectTransform* r = parts.rect) {  // 7 slots
            const Transform& t = object.transform;
            put(Bits(r->anchorMin));
            put(Bits(r->anchorMax));
            put(Bits(r->pivot));
            put(Bits(r->sizeDelta));
            put(Bits(r->anchoredPosition));
            put(Bits(t.localPosition.x, t.localPosition.y));
            put(Bits(t.localScale.x, t.localScale.y));
        }
        if (const LayoutElement* e = parts.element) {  // 2
            put(Bits(e->preferredWidth, e->preferredHeight));
            put(e->ignoreLayout);
        }
        if (const LayoutGroup* g = parts.group) {  // 4
            put(Bits(g->padding.x, g->padding.y));
            put(Bits(g->padding.z, g->padding.w));
            put(Bits(g->spacing));
            put(static_cast<uint64_t>(g->childAlignment) << 8 | uint64_t{g->childControlWidth} << 4 |
                uint64_t{g->childControlHeight} << 3 | uint64_t{g->childForceExpandWidth} << 2 |
                uint64_t{g->childForceExpandHeight});
        }
        if (const ContentSizeFitter* f = parts.fitter)  // 1
            put(static_cast<uint64_t>(f->horizontalFit) << 32 | static_cast<uint64_t>(f->verticalFit));
        if (const Canvas* c = parts.canvas) put(BitCast<uint32_t>(c->sortingOrder));  // 1
        if (const CanvasScaler* s = parts.scaler) put(Bits(s->referenceResolution));  // 1
    }

    std::array<uint64_t, 16> bits_{};
};

}  // namespace vantrek
