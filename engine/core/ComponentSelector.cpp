/*
 * Converts between the text form of a component selector and a class with an index, and finds the
 * component it means on an object. Parse and Of both produce selectors, ToString writes one back,
 * and the text overload of SelectComponent goes through Parse to the other.
 */
#include "engine/core/ComponentSelector.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ValuePath.h"

namespace vantrek {

ComponentSelector ComponentSelector::Parse(std::string_view text) {
    // Without a bracket the position becomes the text's length, so the class name is the whole
    // text and the rest is empty; substr would throw on npos.
    size_t bracket = std::min(text.find('['), text.size());
    std::string_view className = text.substr(0, bracket);
    const ClassInfo* cls = ClassRegistry::FindComponent(className);
    if (!cls) throw ContentError("no component class '" + std::string(className) + "'");
    std::vector<ValueStep> steps = ParseValuePath(text.substr(bracket));
    if (steps.size() > 1 || (steps.size() == 1 && !steps.front().isIndex))
        throw ContentError("expected Component or Component[index], got '" + std::string(text) + "'");
    return {cls, steps.empty() ? 0 : steps.front().index};
}

ComponentSelector ComponentSelector::Of(const Component& component) {
    const ClassInfo& cls = component.classInfo();
    size_t index = 0;
    for (const auto& c : component.gameObject().components()) {
        if (c.get() == &component) break;
        // Derived classes count too: after one component of a derived class, the first of `cls`
        // itself gets index 1.
        if (!c->destroyPending() && c->IsA(cls)) ++index;
    }
    return {&cls, index};
}

std::string ComponentSelector::ToString() const {
    return index == 0 ? cls->name : cls->name + "[" + std::to_string(index) + "]";
}

Component& SelectComponent(const GameObject& object, const ComponentSelector& selector) {
    Component* c = object.GetComponent(*selector.cls, selector.index);
    if (!c) throw ContentError(object.Path() + " has no component '" + selector.ToString() + "'");
    return *c;
}

Component& SelectComponent(const GameObject& object, std::string_view selector) {
    return SelectComponent(object, ComponentSelector::Parse(selector));
}

}  // namespace vantrek
