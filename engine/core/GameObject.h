#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vantrek {

class World;

// A scene object: name, tag, layer, active flag, a transform and its children in order.
// Parents own their children; root objects belong to the world.
class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};
    // Survives a scene change (only meaningful on root objects).
    bool dontDestroyOnLoad = false;

    World& world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_[index].get(); }
    std::vector<GameObject*> children() const;
    // Moves this object under a new parent (null: the scene root). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;

    // "A/B/C" below this object, with escapes and sibling indices (engine/core/ObjectPath.h); null
    // when missing.
    GameObject* Find(std::string_view relativePath) const;
    // The first descendant with this name, depth first, children in order.
    GameObject* FindDeep(std::string_view childName) const;
    // "/Root/Child", as the simulator and references write it: unique, so that it leads back here
    // ("/Pool/A01(Clone)[2]" for the third copy of that name).
    std::string Path() const;

    Component* AddComponent(const ClassInfo& cls);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ClassOf<T>()));
    }
    // Components are found by their class information (a class or one derived from it), never by a
    // dynamic_cast: the user interface asks this of every element every frame.
    // By class name, "AudioSource", or with the place among the components of that class,
    // "AudioSource[1]"; null when there is none (or no such class), ContentError for a bad index.
    Component* GetComponent(std::string_view selector) const;
    // The component of that class at `index` among them (0: the first).
    Component* GetComponent(const ClassInfo& cls, size_t index = 0) const;
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(ClassOf<T>()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(ClassOf<T>(), out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method on every component of this object that has it; a name none of them has is an
    // error in the log.
    void SendMessage(const std::string& method, const std::vector<Json>& args = {});

  private:
    friend class World;
    template <class T>
    void AppendComponents(const ClassInfo& cls, std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->destroyPending() && c->IsA(cls)) out.push_back(static_cast<T*>(c.get()));
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        AppendComponents(ClassOf<T>(), out);
        for (const auto& c : children_)
            c->CollectInChildren<T>(out, includeInactive);
    }
    void UpdateActiveInHierarchy(bool parentActive);
    void SetAttachedInTree(bool attached);
    std::unique_ptr<GameObject> DetachFromParent();

    World& world_;
    GameObject* parent_ = nullptr;
    bool attached_ = false;  // in the scene (or under an object that is)
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vantrek
