#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace vantrek {

class GameObject;

// One call of a registered method by name, bound in a layout: a button's click, a slider's change.
// Without a component the call goes to every component of the target that has the method. The
// argument, when given, is passed as written (text, number or true/false); without one, the
// event's own value is passed (a slider's new value), which a method without parameters ignores.
// A target that is gone is skipped, as a missing object always is.
//
// JSON: {"target": "/Path/To/Object", "component": "PageMainGame", "method": "ButtonShopClick",
//        "argument": "ButtonHeroClick"}   ("component" and "argument" optional)
struct UICall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Json argument;  // null: none

    void Invoke(const std::vector<Json>& eventArgs) const;
};

template <>
struct FieldTraits<UICall> {
    static Json Get(const UICall& v);
    // Checks the component class and its method exist, so a misspelt binding fails at load.
    static void Set(UICall& v, const Json& j, const RefResolver& r);
    static void Copy(UICall& dst, const UICall& src, const RefRemap& remap);
};

}  // namespace vantrek
