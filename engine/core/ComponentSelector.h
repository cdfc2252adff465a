#pragma once

#include <string>
#include <string_view>

namespace vantrek {

class Component;
class GameObject;
struct ClassInfo;

// Which component of an object a path or a reference means: "AudioSource" is the first component of
// that class (or of a class derived from it), "AudioSource[1]" the second, so that an object with a
// pool of sources can have each one named.
struct ComponentSelector {
    const ClassInfo* cls = nullptr;
    size_t index = 0;

    // Throws ContentError for an unknown class or a malformed index.
    static ComponentSelector Parse(std::string_view text);
    // What selects this very component: its own class and its place among the components of that class.
    static ComponentSelector Of(const Component& component);
    std::string ToString() const;
};

// The selected component, or a ContentError naming the object and what it lacks.
Component& SelectComponent(const GameObject& object, const ComponentSelector& selector);
Component& SelectComponent(const GameObject& object, std::string_view selector);

}  // namespace vantrek
