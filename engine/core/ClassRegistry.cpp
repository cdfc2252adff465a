/*
 * Holds the class information that components and state classes register, and answers lookups by
 * name. Registration passes through Add, which refuses a name used in either table; the finders
 * then hand out pointers into the same tables. A field or method found on a class is the entry
 * that later reads, sets or calls it on an instance.
 */
#include "engine/core/ClassRegistry.h"

namespace vantrek {

namespace {
struct Tables {
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> components;
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> statics;
};

// Created on first use, because classes register from static initializers in other source files,
// whose order against a plain global here would not be fixed.
Tables& Registry() {
    static Tables tables;
    return tables;
}

const ClassInfo* Find(const std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& table,
                      std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}
}  // namespace

const ClassInfo& ClassRegistry::Add(std::unique_ptr<ClassInfo> info) {
    Tables& tables = Registry();
    // One name, one class, whatever its kind: content and the simulator name classes only by name.
    if (tables.components.contains(info->name) || tables.statics.contains(info->name))
        throw std::logic_error("two classes are registered as '" + info->name + "'");
    auto& table = info->isStatic ? tables.statics : tables.components;
    // Copied out first, because the same call gives away the info that holds the name. The
    // returned reference stays valid as the table grows, since the map owns each info through a
    // pointer.
    std::string name = info->name;
    return *table.emplace(std::move(name), std::move(info)).first->second;
}

const ClassInfo* ClassRegistry::FindComponent(std::string_view name) {
    return Find(Registry().components, name);
}
const ClassInfo* ClassRegistry::FindStatic(std::string_view name) {
    return Find(Registry().statics, name);
}

std::vector<const ClassInfo*> ClassRegistry::AllComponents() {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : Registry().components)
        out.push_back(info.get());
    return out;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

Json MethodInfo::Invoke(void* instance, const std::vector<Json>& args) const {
    if (args.size() < arity) {
        throw ContentError(name + " takes " + std::to_string(arity) + " argument(s), got " +
                           std::to_string(args.size()));
    }
    if (args.size() == arity) return invoke(instance, args);
    // Surplus arguments are dropped: with an arity of 1, three arguments become the first one.
    return invoke(instance, std::vector<Json>(args.begin(), args.begin() + static_cast<long>(arity)));
}

}  // namespace vantrek
