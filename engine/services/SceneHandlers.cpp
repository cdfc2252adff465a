/*
 * Finds a component by method name in the scene's object trees and calls that method on the first
 * match only, going through the roots in order and skipping inactive ones.
 */
#include "engine/services/SceneHandlers.h"

#include "engine/core/World.h"

namespace vantrek {

namespace {

// Depth first: an object's own components come before its children, and one child's whole subtree
// before the next child.
Component* FindHandler(const GameObject& object, const std::string& method) {
    for (const auto& c : object.components())
        if (c->classInfo().FindMethod(method)) return c.get();
    for (size_t i = 0; i < object.childCount(); ++i)
        if (Component* found = FindHandler(*object.child(i), method)) return found;
    return nullptr;
}

}  // namespace

bool CallSceneHandler(World& world, const std::string& method) {
    for (const auto& root : world.roots()) {
        if (!root->activeInHierarchy()) continue;
        if (Component* handler = FindHandler(*root, method)) {
            handler->CallMethod(method);
            return true;
        }
    }
    return false;
}

}  // namespace vantrek
