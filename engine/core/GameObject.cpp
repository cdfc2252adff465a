/*
 * Keeps a tree of scene objects in step with the world that owns its roots. Each object is held by
 * its parent's child list or by the world's roots, and a move hands that ownership over. Active
 * state flows down the tree: an object is active when its own flag is on and its parent is active,
 * with the attached flag standing in for the parent of a root. Changes of that state call the
 * world to activate or deactivate components, and those hooks may alter the tree while it is being
 * walked. Lookups and paths share the step format of ObjectPath.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentSelector.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"

namespace vantrek {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

GameObject::~GameObject() {
    // Children and components go with the object; the world has already run their OnDestroy.
    children_.clear();
    // Left to member order, components would be destroyed before the children, since they are
    // declared last.
    components_.clear();
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // For a root, attachment plays the parent's part, so a detached root stays inactive whatever
    // its own flag says.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : attached_);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through this flag, so an unchanged result ends the walk.
    // A child that is switched off itself is untouched when its parent toggles.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    ++world_.hierarchyVersion_;
    // By index: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyPending()) continue;
        if (activeInHierarchy_ != now) return;  // a hook changed our state again; that call finished the walk
        if (now)
            world_.ActivateComponent(c);
        else
            world_.DeactivateComponent(c);
    }
    // Over a copy: a child's hook may move it, or a sibling, out from under us.
    std::vector<Ref<GameObject>> walk;
    walk.reserve(children_.size());
    for (const auto& c : children_)
        walk.emplace_back(c.get());
    // A handle reads empty if a hook destroyed the child, and the parent check skips one that was
    // moved away. The current flag is passed rather than `now`, because a child's hook may have
    // toggled this object meanwhile.
    for (const Ref<GameObject>& child : walk)
        if (child && child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Hands ownership to the caller, or null when no list holds the object. The attached and active
// flags keep their old values, so the caller must bring them up to date.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : world_.roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    ++world_.hierarchyVersion_;
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Moving an object below itself would make it own its own ancestor, a cycle cut off from the
    // scene.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot move ", Path(), " under its own descendant");
            return;
        }
    }
    // Read before the detach, which clears the parent that the world values are measured against.
    Vector3 worldPosition = transform.position();
    Quaternion worldRotation = transform.rotation();
    Vector3 worldScale = transform.lossyScale();

    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;  // detached trees are moved by World::Attach
    parent_ = newParent;
    bool attachedNow = newParent ? newParent->attached_ : true;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        world_.roots_.push_back(std::move(self));
    ++world_.hierarchyVersion_;
    // Attachment flows down so that templates stay outside the scene wherever they are moved.
    SetAttachedInTree(attachedNow);

    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->transform.lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0
        // no local value can restore it, so the 6 is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                div(worldScale.z, parentScale.z)};
    }
    // Comes last so that hooks see the object in its new place, with its final pose and
    // attachment.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : attached_);
}

void GameObject::SetAttachedInTree(bool attached) {
    attached_ = attached;
    for (auto& c : children_)
        c->SetAttachedInTree(attached);
}

// Counts every sibling, whatever its name or pending destruction, so this differs from the index
// in a path step. Gives -1 when no list holds the object.
int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject* GameObject::Find(std::string_view relativePath) const {
    return FindBelow(*this, PathReader(relativePath));
}

// Names are compared as they stand, without escapes or indices. An object being destroyed hides
// its whole subtree.
GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->destroyPending()) continue;
        if (c->name == childName) return c.get();
        if (GameObject* found = c->FindDeep(childName)) return found;
    }
    return nullptr;
}

// Builds the path from the top down by recursion. A root in the scene starts with "/", a child of
// the template root with "@", and the root of a detached tree has no prefix.
std::string GameObject::Path() const {
    if (!parent_) return (attached_ || this == &world_.templateRoot() ? "/" : "") + PathStepOf(*this);
    if (parent_ == &world_.templateRoot()) return "@" + PathStepOf(*this);
    return parent_->Path() + "/" + PathStepOf(*this);
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
    if (!cls.create) {
        Log::Error(cls.name, " is not a component");
        return nullptr;
    }
    Component* c = cls.create();
    // Owner and storage are set before the world hears of the component, so its hooks can already
    // find it through this object. On an inactive object, activation waits for
    // UpdateActiveInHierarchy.
    c->owner_ = this;
    components_.emplace_back(c);
    world_.RegisterComponent(*c);
    if (activeInHierarchy_) world_.ActivateComponent(*c);
    return c;
}

Component* GameObject::GetComponent(const ClassInfo& cls, size_t index) const {
    // The index drops only on a live component of the class, as the tests before it short-circuit.
    // With index 1 the first match lowers it to 0 and the second is returned.
    for (const auto& c : components_)
        if (!c->destroyPending() && c->IsA(cls) && index-- == 0) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view selector) const {
    // Checked ahead of the parse so that an unknown class gives null, whatever follows the "[".
    if (!ClassRegistry::FindComponent(selector.substr(0, selector.find('[')))) return nullptr;
    ComponentSelector s = ComponentSelector::Parse(selector);
    return GetComponent(*s.cls, s.index);
}

void GameObject::SendMessage(const std::string& method, const std::vector<Json>& args) {
    bool handled = false;
    // Walked by index because a method may add components and so grow the vector; a new one gets
    // the message too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const MethodInfo* m = c->classInfo().FindMethod(method);
        if (!m) continue;
        handled = true;
        m->Invoke(c, args);
    }
    if (!handled) Log::Error("SendMessage ", method, " has no receiver on ", Path());
}

}  // namespace vantrek
