/*
 * Copies a tree of scene objects in two passes. CopyStructure builds the objects and components
 * and notes which copy stands for which original; CopyDetached then copies the component fields,
 * turning references within the tree into references to the copies. The passes must stay apart,
 * since a field may point to something further on in the tree. Instantiate finally attaches the
 * finished copy to the scene.
 */
#include <map>

#include "engine/core/World.h"

namespace vantrek {

// Originals to copies while a tree is copied; references outside the tree stay as they are.
class CopyRemap : public RefRemap {
  public:
    std::map<const Object*, Object*> copies;
    Object* Remap(Object* original) const override {
        auto it = copies.find(original);
        // A null reference is not in the map either, so it stays null.
        return it == copies.end() ? original : it->second;
    }
};

std::unique_ptr<GameObject> World::CopyStructure(
    const GameObject& original, CopyRemap& remap,
    std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = CreateDetached(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform.localPosition = original.transform.localPosition;
    copy->transform.localRotation = original.transform.localRotation;
    copy->transform.localScale = original.transform.localScale;
    remap.copies[&original] = copy.get();
    for (const auto& c : original.components_) {
        // What is about to be destroyed is not copied. It gets no entry in the map, so a copied
        // field that refers to it keeps pointing at the original.
        if (c->destroyPending()) continue;
        Component* made = c->classInfo().create();
        made->owner_ = copy.get();
        made->enabled_ = c->enabled_;
        copy->components_.emplace_back(made);
        // This puts the component on the update lists at once, but RunHook passes over it until it
        // has started.
        RegisterComponent(*made);
        remap.copies[c.get()] = made;
        pairs.emplace_back(c.get(), made);
    }
    for (const auto& child : original.children_) {
        if (child->destroyPending()) continue;
        auto childCopy = CopyStructure(*child, remap, pairs);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<GameObject> World::CopyDetached(const GameObject& original) {
    CopyRemap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CopyStructure(original, remap, pairs);
    // The map is complete only now.
    for (auto& [from, to] : pairs)
        for (const FieldInfo& f : from->classInfo().fields)
            f.copy(static_cast<Component*>(to), static_cast<const Component*>(from), remap);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent,
                               std::optional<Vector3> position, bool positionIsWorld) {
    auto copy = CopyDetached(original);
    copy->name = original.name + "(Clone)";
    // The callback runs once the parent is linked and before the active state is updated. A world
    // position can thus be resolved against the new parent: under an unscaled, unrotated parent at
    // x = 10, a world x of 12 is stored as 2.
    return Attach(std::move(copy), parent, [&](GameObject& placed) {
        // Without a position the copy keeps the original's local one, now relative to the new
        // parent.
        if (!position) return;
        if (positionIsWorld)
            placed.transform.SetPosition(*position);
        else
            placed.transform.localPosition = *position;
    });
}

}  // namespace vantrek
