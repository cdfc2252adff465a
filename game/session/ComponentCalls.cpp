/*
 * Lets code reach components, methods and fields by name, without including their headers. A null
 * object or a missing component is passed over, so callers can hand in the result of a Ref's Get()
 * unchecked. Calls that find no target return a JSON null.
 */
#include "game/session/ComponentCalls.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace vantrek {

Json CallOn(GameObject* object, std::string_view component, const std::string& method,
            const std::vector<Json>& args) {
    if (!object) return nullptr;
    Component* target = object->GetComponent(component);
    return target ? target->CallMethod(method, args) : Json(nullptr);
}

Json CallOnChild(GameObject* object, std::string_view childName, std::string_view component,
                 const std::string& method, const std::vector<Json>& args) {
    if (!object) return nullptr;
    // The object itself is tried before its descendants. If neither matches, the null child is
    // absorbed by CallOn.
    GameObject* child = object->name == childName ? object : object->FindDeep(childName);
    return CallOn(child, component, method, args);
}

void SetFieldOn(GameObject* object, std::string_view component, std::string_view field, const Json& value) {
    // Setting a field needs a resolver for object names. This one finds none, so the helper suits
    // plain values such as numbers and text, not references to objects.
    struct NoReferences : RefResolver {
        GameObject* ResolveObject(const std::string&) const override { return nullptr; }
    };
    Component* target = object ? object->GetComponent(component) : nullptr;
    if (!target) return;
    const FieldInfo* info = target->classInfo().FindField(field);
    // As a call to a missing method does: a wrong name must not pass for a missing object.
    if (!info) {
        Log::Error(target->classInfo().name, " has no field ", field);
        return;
    }
    info->set(target, value, NoReferences{});
}

void FireTrigger(GameObject* object, const std::string& trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace vantrek
