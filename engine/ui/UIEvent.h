#pragma once

#include <vector>

#include "engine/ui/UICall.h"

namespace vantrek {

// The calls a layout binds to one happening (a click, a value change), made in order.
//
// JSON: a list of calls, see UICall: [{"target": "/Main", "component": "X", "method": "Y"}, ...]
struct UIEvent {
    std::vector<UICall> calls;

    void Invoke(const std::vector<Json>& eventArgs = {}) const;
};

template <>
struct FieldTraits<UIEvent> {
    static Json Get(const UIEvent& v) { return FieldTraits<std::vector<UICall>>::Get(v.calls); }
    static void Set(UIEvent& v, const Json& j, const RefResolver& r) {
        FieldTraits<std::vector<UICall>>::Set(v.calls, j, r);
    }
    static void Copy(UIEvent& dst, const UIEvent& src, const RefRemap& remap) {
        FieldTraits<std::vector<UICall>>::Copy(dst.calls, src.calls, remap);
    }
};

}  // namespace vantrek
