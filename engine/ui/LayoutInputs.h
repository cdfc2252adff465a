#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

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
        uint32_t* out = in.bits_.data();
        Visit(object, parts, [&out](uint32_t v) { *out++ = v; });
        return in;
    }
    // Whether the object's fields still hold these values; the check of every frame.
    bool Match(const GameObject& object, const UIParts& parts) const {
        const uint32_t* at = bits_.data();
        uint32_t differs = 0;
        Visit(object, parts, [&](uint32_t v) { differs |= v ^ *at++; });
        return differs == 0;
    }
    bool operator==(const LayoutInputs&) const = default;

  private:
    static uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

    template <class F>
    [[gnu::always_inline]] static void Visit(const GameObject& object, const UIParts& parts, F&& put) {
        auto vec = [&](Vector2 v) {
            put(Bits(v.x));
            put(Bits(v.y));
        };
        if (const RectTransform* r = parts.rect) {  // 14 values
            const Transform& t = object.transform;
            vec(r->anchorMin);
            vec(r->anchorMax);
            vec(r->pivot);
            vec(r->sizeDelta);
            vec(r->anchoredPosition);
            vec({t.localPosition.x, t.localPosition.y});
            vec({t.localScale.x, t.localScale.y});
        }
        if (const LayoutElement* e = parts.element) {  // 3
            put(Bits(e->preferredWidth));
            put(Bits(e->preferredHeight));
            put(e->ignoreLayout);
        }
        if (const LayoutGroup* g = parts.group) {  // 10
            vec({g->padding.x, g->padding.y});
            vec({g->padding.z, g->padding.w});
            put(Bits(g->spacing));
            put(static_cast<uint32_t>(g->childAlignment));
            put(g->childControlWidth);
            put(g->childControlHeight);
            put(g->childForceExpandWidth);
            put(g->childForceExpandHeight);
        }
        if (const ContentSizeFitter* f = parts.fitter) {  // 2
            put(static_cast<uint32_t>(f->horizontalFit));
            put(static_cast<uint32_t>(f->verticalFit));
        }
        if (const Canvas* c = parts.canvas) put(static_cast<uint32_t>(c->sortingOrder));  // 1
        if (const CanvasScaler* s = parts.scaler) vec(s->referenceResolution);            // 2
    }

    std::array<uint32_t, 32> bits_{};
};

}  // namespace vantrek
