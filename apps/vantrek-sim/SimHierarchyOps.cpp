// The scene's shape and switches: tree, count, setactive, enabled.
#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/ComponentSelector.h"

namespace vantrek {

namespace {

// Takes a JSON boolean and nothing else: 1, 0 and "true" are refused rather than converted.
bool BoolField(const Json& c, const char* field) {
    const Json& v = Require(c, field);
    if (!v.is_boolean()) throw ContentError(std::string("\"") + field + "\" must be true or false");
    return v.get<bool>();
}

// Each component as a path names it: "AudioSource", then "AudioSource[1]" for a second of that class.
Json ComponentNames(const GameObject& object) {
    // A component waiting to be destroyed is still in the object's list, so it has to be passed
    // over here.
    Json names = Json::array();
    for (const auto& comp : object.components())
        if (!comp->destroyPending()) names.push_back(ComponentSelector::Of(*comp).ToString());
    return names;
}

// Describes the object and calls itself for the children with one level less. With depth 1 the
// answer holds the object and its children, and each child carries a childCount in place of its
// own children.
Json Subtree(const GameObject& object, int64_t depth) {
    Json node = {{"path", object.Path()},
                 {"active", object.activeInHierarchy()},
                 {"activeSelf", object.activeSelf()},
                 {"components", ComponentNames(object)}};
    // The test comes before the walk, so depth 0 describes the object alone. A reader can tell a
    // cut from a leaf: a cut node has childCount, while a leaf above the cut has an empty children
    // array.
    if (depth == 0) {
        node["childCount"] = object.childCount();
        return node;
    }
    Json children = Json::array();
    for (GameObject* child : object.children())
        if (!child->destroyPending()) children.push_back(Subtree(*child, depth - 1));
    node["children"] = std::move(children);
    return node;
}

Json Tree(SimSession& s, const Json& c) {
    // Deeper than any scene nests, so the whole subtree unless the command says otherwise.
    const int64_t depth = c.contains("depth") ? RequireWhole(c, "depth", 0, 64) : 64;
    return {{"value", Subtree(s.RequireObject(RequireString(c, "path")), depth)}};
}

// What an object must meet to be counted. A condition left at its default lets every object
// through, and those that are set must all hold. The name is only pointed to, so the string has to
// outlive the filter.
struct CountFilter {
    const std::string* name = nullptr;
    const ClassInfo* component = nullptr;
    bool activeOnly = false;

    bool Matches(const GameObject& object) const {
        if (activeOnly && !object.activeInHierarchy()) return false;
        if (name && object.name != *name) return false;
        return !component || object.GetComponent(*component);
    }
};

// Counts the descendants and not the object itself. A child that fails the filter is still
// searched, so a match below a parent with another name is found; a child about to be destroyed is
// skipped with everything under it.
int64_t CountBelow(const GameObject& object, const CountFilter& filter) {
    int64_t count = 0;
    for (GameObject* child : object.children()) {
        if (child->destroyPending()) continue;
        count += (filter.Matches(*child) ? 1 : 0) + CountBelow(*child, filter);
    }
    return count;
}

Json Count(SimSession& s, const Json& c) {
    CountFilter filter;
    // Declared outside the if because the filter keeps a pointer to it until the counting is done.
    std::string name;
    if (c.contains("name")) {
        name = RequireString(c, "name");
        filter.name = &name;
    }
    if (c.contains("component")) {
        std::string cls = RequireString(c, "component");
        filter.component = ClassRegistry::FindComponent(cls);
        // An unknown class is an error and not a count of 0, so that a misspelt name cannot pass
        // for a scene without such components.
        if (!filter.component) throw ContentError("no component class named '" + cls + "'");
    }
    if (c.contains("active")) filter.activeOnly = BoolField(c, "active");
    int64_t count = 0;
    if (c.contains("path")) {
        count = CountBelow(s.RequireObject(RequireString(c, "path")), filter);
    } else {
        // Without a path the roots themselves are tested too, as they lie below the scene; with a
        // path the named object is left out. For a root A with one child B and no filter, the
        // whole scene counts 2 and the path of A counts 1.
        for (const auto& root : s.world().roots()) {
            if (root->destroyPending()) continue;
            count += (filter.Matches(*root) ? 1 : 0) + CountBelow(*root, filter);
        }
    }
    return {{"value", count}};
}

// Answers the activity in the hierarchy, not the switch just set, so switching an object on below
// an inactive parent still answers false.
Json SetActive(SimSession& s, const Json& c) {
    GameObject& object = s.RequireObject(RequireString(c, "path"));
    object.SetActive(BoolField(c, "value"));
    return {{"active", object.activeInHierarchy()}};
}

// Without a value this only reads. The answer is built after the change, so it shows the new
// state, and activeAndEnabled can stay false for an enabled component.
Json Enabled(SimSession& s, const Json& c) {
    GameObject& object = s.RequireObject(RequireString(c, "path"));
    Component& component = SelectComponent(object, RequireString(c, "component"));
    if (c.contains("value")) component.SetEnabled(BoolField(c, "value"));
    return {{"value", component.enabled()}, {"activeAndEnabled", component.isActiveAndEnabled()}};
}

}  // namespace

// Registration happens while the program's static objects are initialised. The macro names its
// constant after the source line, so two registrations cannot share one line.
VANTREK_SIM_OP("tree", Tree, "path depth",
               "the subtree at path: each object's unique path, activity (in the hierarchy and its own), "
               "components and children, down to depth levels (default all; below it a childCount)");
VANTREK_SIM_OP("count", Count, "path name component active",
               "how many objects lie below path (the whole scene without one), only those of that name, "
               "carrying that component, or active in the hierarchy when asked");
VANTREK_SIM_OP("setactive", SetActive, "path value", "switches the object on (true) or off (false)");
VANTREK_SIM_OP("enabled", Enabled, "path component value",
               "whether the component (Class or Class[k]) is enabled, and active and enabled; value "
               "true or false sets it first");

}  // namespace vantrek
