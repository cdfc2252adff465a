#include "engine/core/FieldPath.h"

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {

struct Step {
    bool isIndex;
    std::string name;
    size_t index = 0;
};

struct Location {
    const FieldInfo* field = nullptr;
    void* instance = nullptr;
    std::vector<Step> steps;
};

class WorldResolver : public RefResolver {
  public:
    explicit WorldResolver(World& world) : world_(world) {}
    GameObject* ResolveObject(const std::string& path) const override {
        GameObject* g = world_.Find(path.starts_with("/") || path.starts_with("@") ? path : "/" + path);
        if (!g) throw ContentError("no object at '" + path + "'");
        return g;
    }

  private:
    World& world_;
};

std::vector<Step> ParseSteps(const std::string& text, const std::string& whole) {
    std::vector<Step> steps;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '.') {
            size_t end = text.find_first_of(".[", i + 1);
            std::string name = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            if (name.empty()) throw ContentError("bad path '" + whole + "'");
            steps.push_back({false, name});
            i = end == std::string::npos ? text.size() : end;
        } else if (text[i] == '[') {
            size_t close = text.find(']', i);
            if (close == std::string::npos) throw ContentError("bad path '" + whole + "'");
            std::string digits = text.substr(i + 1, close - i - 1);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                throw ContentError("bad index in '" + whole + "'");
            if (digits.size() > 9) throw ContentError("index out of range in '" + whole + "'");
            steps.push_back({true, "", std::stoul(digits)});
            i = close + 1;
        } else {
            throw ContentError("bad path '" + whole + "'");
        }
    }
    return steps;
}

Location Resolve(World& world, const std::string& path);

// "Class.field#Component.field": the object a state class's reference field points at, then into it
// as "/Object#Component.field" would.
std::string ThroughStateReference(World& world, const std::string& path) {
    size_t hash = path.find('#');
    Location holder = Resolve(world, path.substr(0, hash));
    Json target = holder.field->get(holder.instance);
    if (!target.is_string() || !holder.steps.empty())
        throw ContentError("'" + path.substr(0, hash) + "' is not a reference to an object");
    return target.get<std::string>() + path.substr(hash);
}

Location Resolve(World& world, const std::string& path) {
    if (!path.starts_with("/") && !path.starts_with("@") && path.find('#') != std::string::npos)
        return Resolve(world, ThroughStateReference(world, path));
    Location loc;
    const ClassInfo* cls = nullptr;
    std::string rest;
    if (path.starts_with("/") || path.starts_with("@")) {
        size_t hash = path.find('#');
        if (hash == std::string::npos)
            throw ContentError("path '" + path + "' must name Object#Component.field");
        GameObject* object = world.Find(path.substr(0, hash));
        if (!object) throw ContentError("no object at '" + path.substr(0, hash) + "'");
        size_t dot = path.find('.', hash);
        std::string type =
            path.substr(hash + 1, dot == std::string::npos ? std::string::npos : dot - hash - 1);
        Component* c = object->GetComponent(type);
        if (!c) throw ContentError(object->Path() + " has no component '" + type + "'");
        cls = &c->classInfo();
        loc.instance = static_cast<Component*>(c);
        rest = dot == std::string::npos ? "" : path.substr(dot);
    } else {
        size_t dot = path.find('.');
        std::string className = path.substr(0, dot);
        cls = ClassRegistry::FindStatic(className);
        if (!cls) throw ContentError("no state class '" + className + "'");
        rest = dot == std::string::npos ? "" : path.substr(dot);
    }
    std::vector<Step> steps = ParseSteps(rest, path);
    if (steps.empty() || steps.front().isIndex) throw ContentError("path '" + path + "' names no field");
    loc.field = cls->FindField(steps.front().name);
    if (!loc.field) throw ContentError(cls->name + " has no field '" + steps.front().name + "'");
    steps.erase(steps.begin());
    loc.steps = std::move(steps);
    return loc;
}

// Vectors and colours are arrays; their parts are named like the fields of the record.
size_t ComponentIndex(const std::string& name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    throw ContentError("no part '" + name + "'");
}

Json* Walk(Json& value, const std::vector<Step>& steps, const std::string& path) {
    Json* current = &value;
    for (const Step& s : steps) {
        if (current->is_array()) {
            size_t index = s.isIndex ? s.index : ComponentIndex(s.name);
            if (index >= current->size()) throw ContentError("index out of range in '" + path + "'");
            current = &(*current)[index];
        } else if (current->is_object() && !s.isIndex && current->contains(s.name)) {
            current = &(*current)[s.name];
        } else {
            throw ContentError("'" + path + "' goes into a value that has no such part");
        }
    }
    return current;
}

}  // namespace

Json GetFieldPath(World& world, const std::string& path) {
    Location loc = Resolve(world, path);
    Json value = loc.field->get(loc.instance);
    return *Walk(value, loc.steps, path);
}

void SetFieldPath(World& world, const std::string& path, const Json& value) {
    Location loc = Resolve(world, path);
    Json whole = loc.field->get(loc.instance);
    *Walk(whole, loc.steps, path) = value;
    loc.field->set(loc.instance, whole, WorldResolver(world));
}

}  // namespace vantrek
