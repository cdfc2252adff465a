// Looking into the game and reaching in: get, set, call, active, find, children, spawn.
#include <algorithm>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldPath.h"

namespace vantrek {

namespace {

// A missing args means a call without arguments. A single argument still needs its array: "args":
// [5] is accepted, "args": 5 is refused.
std::vector<Json> Arguments(const Json& c) {
    if (!c.contains("args")) return {};
    if (!c["args"].is_array()) throw ContentError("\"args\" must be an array");
    return c["args"].get<std::vector<Json>>();
}

Json Get(SimSession& s, const Json& c) {
    return {{"value", GetFieldPath(s.world(), RequireString(c, "path"))}};
}

// Only the presence of value is required, not a type, so an explicit null is passed on to
// SetFieldPath like any other value.
Json Set(SimSession& s, const Json& c) {
    SetFieldPath(s.world(), RequireString(c, "path"), Require(c, "value"));
    return Json::object();
}

// Takes one of two routes. If static is present, the method is looked up in that state class, and
// path and component are not read; otherwise the method is called on a component of the object at
// path.
Json Call(SimSession& s, const Json& c) {
    std::string method = RequireString(c, "method");
    if (c.contains("static")) {
        std::string className = RequireString(c, "static");
        const ClassInfo* cls = ClassRegistry::FindStatic(className);
        if (!cls) throw ContentError("no state class '" + className + "'");
        const MethodInfo* m = cls->FindMethod(method);
        if (!m) throw ContentError(className + " has no method " + method);
        // There is no instance to call on, hence the null pointer.
        return {{"value", m->Invoke(nullptr, Arguments(c))}};
    }
    GameObject& object = s.RequireObject(RequireString(c, "path"));
    std::string type = RequireString(c, "component");
    Component* component = object.GetComponent(type);
    if (!component) throw ContentError(object.Path() + " has no component '" + type + "'");
    return {{"value", component->CallMethod(method, Arguments(c))}};
}

Json Active(SimSession& s, const Json& c) {
    // Uses the lookup that gives null for a missing object instead of RequireObject, so a script
    // can ask about an object that does not exist yet, or no longer does, without getting an
    // error.
    GameObject* g = s.world().Find(RequireString(c, "path"));
    return {{"value", g ? Json(g->activeInHierarchy()) : Json(nullptr)}};
}

Json Find(SimSession& s, const Json& c) {
    GameObject& g = s.RequireObject(RequireString(c, "path"));
    Vector3 p = g.transform.position();
    Json components = Json::array();
    // Lists plain class names, so two components of one class appear as the same name twice,
    // without the index the tree op would give them.
    for (const auto& comp : g.components())
        components.push_back(comp->classInfo().name);
    return {{"active", g.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}, {"components", components}};
}

// Gives the names of the direct children only, not paths; children that share a name each have
// their own entry.
Json Children(SimSession& s, const Json& c) {
    GameObject& g = s.RequireObject(RequireString(c, "path"));
    Json names = Json::array();
    for (GameObject* child : g.children())
        names.push_back(child->name);
    return {{"value", names}};
}

// Adds paths in depth-first order, a parent before its children. An inactive object ends the
// search of its branch, because nothing below it can be active in the hierarchy.
void CollectCarrying(const GameObject& object, const ClassInfo& cls, Json& paths) {
    if (!object.activeInHierarchy()) return;
    for (const auto& comp : object.components()) {
        // Compares the addresses of the class descriptions, so only a component of exactly this
        // class matches; one of a derived class does not.
        if (&comp->classInfo() == &cls) {
            paths.push_back(object.Path());
            // One match is enough: without the break an object carrying two such components would
            // be listed twice.
            break;
        }
    }
    for (GameObject* child : object.children())
        CollectCarrying(*child, cls, paths);
}

// The active objects that carry a component, so tests and bots need not know where it sits.
Json Which(SimSession& s, const Json& c) {
    std::string name = RequireString(c, "component");
    const ClassInfo* cls = ClassRegistry::FindComponent(name);
    // Tells a misspelt class, which is an error, from a known class that no active object carries,
    // which answers an empty array.
    if (!cls) throw ContentError("no component class named '" + name + "'");
    Json paths = Json::array();
    for (const auto& root : s.world().roots())
        CollectCarrying(*root, *cls, paths);
    return {{"value", paths}};
}

Json Spawn(SimSession& s, const Json& c) {
    GameObject* original = s.content().Template(s.world(), RequireString(c, "template"));
    // A parent of null counts as no parent, the same as leaving the field out. A parent that is
    // named must exist, and this is checked before anything is copied.
    GameObject* parent = c.contains("parent") && !c["parent"].is_null()
                             ? &s.RequireObject(RequireString(c, "parent"))
                             : nullptr;
    // Stays unset when the command has no position, which lets Instantiate tell that case from an
    // explicit [0, 0, 0].
    std::optional<Vector3> position;
    if (c.contains("position")) {
        const Json& p = c["position"];
        if (!p.is_array() || p.size() != 3 || !std::all_of(p.begin(), p.end(), FitsFloat))
            throw ContentError("\"position\" must be [x, y, z], three numbers");
        position = Vector3{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    GameObject* copy = s.world().Instantiate(*original, parent, position, parent == nullptr);
    // Answers with the path so that the commands that follow can address the copy.
    return {{"path", copy->Path()}};
}

}  // namespace

VANTREK_SIM_OP("get", Get, "path", "a reflected value: Class.field or /Object#Component.field, then .x, [i]");
VANTREK_SIM_OP("set", Set, "path value", "sets a reflected value");
VANTREK_SIM_OP("call", Call, "path component method args",
               "calls a method (static CLASS instead of path and component for a state class)");
VANTREK_SIM_OP("active", Active, "path",
               "whether the object is active in the hierarchy (null: no such object)");
VANTREK_SIM_OP("find", Find, "path", "the object's activity, position and components");
VANTREK_SIM_OP("children", Children, "path", "the names of the object's children in order");
VANTREK_SIM_OP("which", Which, "component", "the paths of the active objects carrying the component");
VANTREK_SIM_OP("spawn", Spawn, "template parent position", "copies a template; answers the copy's path");

}  // namespace vantrek
