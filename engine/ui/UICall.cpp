/*
 * Stores, validates and makes a method call that is bound by name in a layout. Set turns JSON into
 * a UICall and rejects bad bindings by throwing ContentError; Invoke later resolves the target and
 * dispatches through reflection; Get writes the same JSON form back. Copy serves duplicated
 * objects by pointing the call at the remapped target.
 */
#include "engine/ui/UICall.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vantrek {

void UICall::Invoke(const std::vector<Json>& eventArgs) const {
    GameObject* object = target.Get();
    if (!object) return;
    // The bound argument replaces the event's values entirely: with argument 5 and an event value
    // of 0.3, the method receives just 5.
    std::vector<Json> args = argument.is_null() ? eventArgs : std::vector<Json>{argument};
    if (component.empty()) {
        object->SendMessage(method, args);
        return;
    }
    Component* c = object->GetComponent(component);
    if (!c) {
        Log::Error(object->Path(), " has no ", component, " for the call of ", method);
        return;
    }
    c->CallMethod(method, args);
}

Json FieldTraits<UICall>::Get(const UICall& v) {
    Json out{{"target", RefToJson(v.target.Get())}, {"method", v.method}};
    // Optional keys are left out when unset, because Set would reject a null argument on reading
    // it back.
    if (!v.component.empty()) out["component"] = v.component;
    if (!v.argument.is_null()) out["argument"] = v.argument;
    return out;
}

void FieldTraits<UICall>::Set(UICall& v, const Json& j, const RefResolver& r) {
    if (!j.is_object()) throw ContentError("expected a call {\"target\", \"method\", ...}, got " + j.dump());
    for (const auto& [key, _] : j.items())
        if (key != "target" && key != "component" && key != "method" && key != "argument")
            throw ContentError("unknown field '" + key + "' in a call");
    if (!j.contains("method") || !j["method"].is_string()) throw ContentError("a call needs a \"method\"");
    if (!j.contains("target")) throw ContentError("a call needs a \"target\"");
    // Filled separately and moved into v at the end, so a throw on the way leaves the previous
    // binding intact.
    UICall call;
    call.method = j["method"].get<std::string>();
    call.target = Ref<GameObject>(RefTargetObject(j["target"], r));
    if (j.contains("component")) {
        if (!j["component"].is_string()) throw ContentError("\"component\" must be a class name");
        call.component = j["component"].get<std::string>();
        // The method can be checked only against a named class. Without a component, a misspelt
        // method name passes here.
        const ClassInfo* cls = ClassRegistry::FindComponent(call.component);
        if (!cls) throw ContentError("unknown component '" + call.component + "' in a call");
        if (!cls->FindMethod(call.method))
            throw ContentError(call.component + " has no method " + call.method);
    }
    if (j.contains("argument")) {
        const Json& a = j["argument"];
        if (!a.is_string() && !a.is_number() && !a.is_boolean())
            throw ContentError("a call's argument must be a text, a number or true/false");
        call.argument = a;
    }
    v = std::move(call);
}

void FieldTraits<UICall>::Copy(UICall& dst, const UICall& src, const RefRemap& remap) {
    dst = src;
    // The plain copy still refers to the source's target, so it is passed through the remap.
    dst.target = Ref<GameObject>(static_cast<GameObject*>(remap.Remap(src.target.Get())));
}

}  // namespace vantrek
