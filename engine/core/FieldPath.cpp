/*
 * Reads or writes one reflected value named by a text path. Both public functions call Resolve,
 * which finds the field, the component that holds it and the steps leading into the value. A path
 * that starts with "/" or "@" goes through an object in the world, while one that starts with a
 * class name goes to a state class.
 */
#include "engine/core/FieldPath.h"

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/ComponentSelector.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {

struct Location {
    const FieldInfo* field = nullptr;
    // Stays null for a field of a state class, which is found by class name and not through an
    // object.
    void* instance = nullptr;
    std::vector<ValueStep> part;
};

class WorldResolver : public RefResolver {
  public:
    explicit WorldResolver(World& world) : world_(world) {}
    GameObject* ResolveObject(const std::string& path) const override {
        // A path without a leading "/" or "@" is taken from the top of the scene, so "Player" is
        // looked up as "/Player".
        GameObject* g = world_.Find(path.starts_with("/") || path.starts_with("@") ? path : "/" + path);
        if (!g) throw ContentError("no object at '" + path + "'");
        return g;
    }

  private:
    World& world_;
};

Location Resolve(World& world, const std::string& path);

// "Class.field#Component.field": the object a state class's reference field points at, then into it
// as "/Object#Component.field" would.
std::string ThroughStateReference(World& world, const std::string& path) {
    // If "Game.player" holds "/Player", then "Game.player#Health.value" becomes
    // "/Player#Health.value". The part before '#' has no further unescaped '#', so resolving it
    // does not come back here.
    size_t hash = FindUnescaped(path, '#');
    Location holder = Resolve(world, path.substr(0, hash));
    Json target = holder.field->get(holder.instance);
    if (!target.is_string() || !holder.part.empty())
        throw ContentError("'" + path.substr(0, hash) + "' is not a reference to an object");
    return target.get<std::string>() + path.substr(hash);
}

Location Resolve(World& world, const std::string& path) {
    if (!path.starts_with("/") && !path.starts_with("@") && FindUnescaped(path, '#') != std::string::npos)
        return Resolve(world, ThroughStateReference(world, path));
    Location loc;
    const ClassInfo* cls = nullptr;
    std::string rest;
    if (path.starts_with("/") || path.starts_with("@")) {
        size_t hash = FindUnescaped(path, '#');
        if (hash == std::string::npos)
            throw ContentError("path '" + path + "' must name Object#Component.field");
        GameObject* object = world.Find(path.substr(0, hash));
        if (!object) throw ContentError("no object at '" + path.substr(0, hash) + "'");
        // The search starts at '#', so dots in object names do not count. Without a dot the length
        // below wraps to a huge number, which substr cuts to the end of the text.
        size_t dot = path.find('.', hash);
        Component& c = SelectComponent(*object, std::string_view(path).substr(hash + 1, dot - hash - 1));
        cls = &c.classInfo();
        loc.instance = static_cast<Component*>(&c);
        rest = dot == std::string::npos ? "" : path.substr(dot);
    } else {
        size_t dot = path.find('.');
        std::string className = path.substr(0, dot);
        cls = ClassRegistry::FindStatic(className);
        if (!cls) throw ContentError("no state class '" + className + "'");
        rest = dot == std::string::npos ? "" : path.substr(dot);
    }
    std::vector<ValueStep> steps = ParseValuePath(rest);
    // The first step has to be a name, since an index only makes sense inside a field. The steps
    // after it become the part.
    if (steps.empty() || steps.front().isIndex) throw ContentError("path '" + path + "' names no field");
    loc.field = cls->FindField(steps.front().name);
    if (!loc.field) throw ContentError(cls->name + " has no field '" + steps.front().name + "'");
    loc.part.assign(steps.begin() + 1, steps.end());
    return loc;
}

}  // namespace

Json GetFieldPath(World& world, const std::string& path) {
    Location loc = Resolve(world, path);
    Json value = loc.field->get(loc.instance);
    return NamingErrors(loc.field->name, [&] { return ValuePart(value, loc.part); });
}

void SetFieldPath(World& world, const std::string& path, const Json& value) {
    Location loc = Resolve(world, path);
    NamingErrors(loc.field->name,
                 [&] { loc.field->setPart(loc.instance, loc.part, value, WorldResolver(world)); });
}

}  // namespace vantrek
