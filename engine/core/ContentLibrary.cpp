#include "engine/core/ContentLibrary.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/ClassRegistry.h"
#include "engine/core/ContentExpander.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {

const std::set<std::string> kObjectKeys{"name",     "tag",      "layer", "active",
                                        "position", "rotation", "scale", "components",
                                        "children", "template", "set",   "dontDestroyOnLoad"};

// Builds the objects of one file, then sets their fields once every object of the file exists,
// so that references may point forwards.
class FileBuilder : public RefResolver {
  public:
    FileBuilder(World& world, ContentLibrary& library, std::string file, GameObject* templateRoot)
        : world_(world), library_(library), file_(std::move(file)), templateRoot_(templateRoot) {}

    std::unique_ptr<GameObject> Build(const Json& desc, const std::string& parentPath) {
        if (!desc.is_object()) Fail(parentPath, "an object must be a JSON object");
        std::string name = desc.value("name", desc.value("template", std::string("GameObject")));
        std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [key, value] : desc.items())
            if (!kObjectKeys.contains(key)) Fail(where, "unknown key '" + key + "'");

        std::unique_ptr<GameObject> object;
        if (desc.contains("template")) {
            GameObject* original = library_.Template(world_, desc["template"].get<std::string>());
            object = world_.CopyDetached(*original);
            object->name = name;
        } else {
            object = world_.CreateDetached(name);
        }
        if (roots_.empty()) roots_.push_back(object.get());
        ApplyObjectKeys(*object, desc, where);
        if (desc.contains("components")) {
            for (const Json& c : desc["components"])
                AddComponent(*object, c, where);
        }
        if (desc.contains("set")) ApplyOverrides(*object, desc["set"], where);
        if (desc.contains("children")) {
            for (const Json& child : desc["children"])
                world_.Attach(Build(child, where), object.get());
        }
        return object;
    }

    void AddRoot(GameObject* root) {
        if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
    }

    void ApplyFields() {
        for (const Pending& p : pending_) {
            try {
                p.field->set(p.component, p.value, *this);
            } catch (const ContentError& e) {
                Fail(p.where, e.what());
            }
        }
        pending_.clear();
    }

    GameObject* ResolveObject(const std::string& path) const override {
        GameObject* found = Lookup(path);
        if (!found) throw ContentError("no object at '" + path + "'");
        return found;
    }

    [[noreturn]] void Fail(const std::string& where, const std::string& why) const {
        throw ContentError(file_ + ": " + where + ": " + why);
    }

  private:
    struct Pending {
        Component* component;
        const FieldInfo* field;
        Json value;
        std::string where;
    };

    GameObject* Lookup(const std::string& path) const {
        if (path.starts_with("@")) {
            std::string rest = path.substr(1);
            size_t slash = rest.find('/');
            GameObject* t = library_.Template(world_, rest.substr(0, slash));
            return slash == std::string::npos ? t : t->Find(rest.substr(slash + 1));
        }
        if (templateRoot_) {
            if (path.starts_with("/")) return world_.Find(path);
            return path.empty() || path == "." ? roots_.front() : roots_.front()->Find(path);
        }
        std::string relative = path.starts_with("/") ? path.substr(1) : path;
        size_t slash = relative.find('/');
        std::string first = relative.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name != first) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* g = r->Find(relative.substr(slash + 1))) return g;
        }
        return world_.Find("/" + relative);
    }

    void ApplyObjectKeys(GameObject& object, const Json& desc, const std::string& where) {
        try {
            if (desc.contains("tag")) object.tag = desc["tag"].get<std::string>();
            if (desc.contains("layer")) {
                const Json& l = desc["layer"];
                int layer = l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : l.get<int>();
                if (layer < 0 || layer > 31) Fail(where, "unknown layer " + l.dump());
                object.layer = layer;
            }
            if (desc.contains("active")) object.SetActive(desc["active"].get<bool>());
            if (desc.contains("dontDestroyOnLoad"))
                object.dontDestroyOnLoad = desc["dontDestroyOnLoad"].get<bool>();
            struct NoRefs : RefResolver {
                GameObject* ResolveObject(const std::string&) const override { return nullptr; }
            } none;
            if (desc.contains("position"))
                FieldTraits<Vector3>::Set(object.transform.localPosition, desc["position"], none);
            if (desc.contains("rotation"))
                FieldTraits<Quaternion>::Set(object.transform.localRotation, desc["rotation"], none);
            if (desc.contains("scale"))
                FieldTraits<Vector3>::Set(object.transform.localScale, desc["scale"], none);
        } catch (const Json::exception& e) {
            Fail(where, e.what());
        } catch (const ContentError& e) {
            if (std::string(e.what()).starts_with(file_)) throw;
            Fail(where, e.what());
        }
    }

    void AddComponent(GameObject& object, const Json& desc, const std::string& where) {
        if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
            Fail(where, "a component needs a \"type\"");
        std::string type = desc["type"].get<std::string>();
        const ClassInfo* cls = ClassRegistry::FindComponent(type);
        if (!cls) Fail(where, "unknown component '" + type + "'");
        Component* c = object.AddComponent(*cls);
        QueueFields(*c, desc, where + "#" + type, {"type", "enabled"});
        if (desc.contains("enabled")) c->SetEnabled(desc["enabled"].get<bool>());
    }

    void ApplyOverrides(GameObject& object, const Json& overrides, const std::string& where) {
        for (auto& [target, fields] : overrides.items()) {
            size_t hash = target.find('#');
            if (hash == std::string::npos) Fail(where, "override '" + target + "' must name Path#Component");
            std::string path = target.substr(0, hash);
            std::string type = target.substr(hash + 1);
            GameObject* holder = path.empty() ? &object : object.Find(path);
            if (!holder) Fail(where, "no object '" + path + "' in the copy");
            Component* c = holder->GetComponent(type);
            if (!c) Fail(where + "/" + path, "no component '" + type + "' to override");
            QueueFields(*c, fields, where + "/" + target, {});
        }
    }

    void QueueFields(Component& c, const Json& desc, const std::string& where,
                     const std::set<std::string>& skip) {
        for (auto& [key, value] : desc.items()) {
            if (skip.contains(key)) continue;
            const FieldInfo* f = c.classInfo().FindField(key);
            if (!f) Fail(where, "unknown field '" + key + "'");
            pending_.push_back({&c, f, value, where + "." + key});
        }
    }

    World& world_;
    ContentLibrary& library_;
    std::string file_;
    GameObject* templateRoot_;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
};

}  // namespace

Json ContentLibrary::ReadTemplateFile(const std::filesystem::path& file) const {
    const ContentExpander* expander = ContentExpanders::Find(file.extension().string());
    if (!expander) return ReadJsonFile(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return (*expander)(text.str(), std::filesystem::relative(file, root_).string(), *this);
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) throw ContentError(root_.string() + ": no content folder");
    std::filesystem::path projectFile = root_ / "project.json";
    project_ = std::filesystem::exists(projectFile) ? ReadJsonFile(projectFile) : Json::object();
    std::filesystem::path templates = root_ / "templates";
    if (!std::filesystem::is_directory(templates, ec)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
        std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".json" && !ContentExpanders::Find(extension)))
            continue;
        std::string name = entry.path().stem().string();
        auto [it, added] = templateFiles_.emplace(name, entry.path());
        if (!added) {
            throw ContentError(entry.path().string() + ": template name '" + name + "' is also used by " +
                               it->second.string());
        }
    }
}

Json ContentLibrary::SceneJson(const std::string& name) const {
    std::filesystem::path file = root_ / "scenes" / (name + ".json");
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos ||
        !std::filesystem::exists(file))
        throw ContentError("no scene named '" + name + "'");
    return ReadJsonFile(file);
}

std::vector<std::unique_ptr<GameObject>> ContentLibrary::BuildScene(World& world, const std::string& name,
                                                                    const Json& scene) {
    std::string file = "scenes/" + name + ".json";
    if (!scene.contains("objects") || !scene["objects"].is_array())
        throw ContentError(file + ": a scene needs an \"objects\" list");
    FileBuilder builder(world, *this, file, nullptr);
    std::vector<std::unique_ptr<GameObject>> built;
    for (const Json& desc : scene["objects"]) {
        built.push_back(builder.Build(desc, ""));
        builder.AddRoot(built.back().get());
    }
    builder.ApplyFields();
    return built;
}

GameObject* ContentLibrary::Template(World& world, const std::string& name) {
    if (GameObject* loaded = world.Find("@" + name)) return loaded;
    auto it = templateFiles_.find(name);
    if (it == templateFiles_.end()) throw ContentError("no template named '" + name + "'");
    if (loading_.contains(name)) throw ContentError("template '" + name + "' contains itself");
    loading_.insert(name);
    try {
        std::string file = std::filesystem::relative(it->second, root_).string();
        FileBuilder builder(world, *this, file, &world.templateRoot());
        Json desc = ReadTemplateFile(it->second);
        desc["name"] = name;
        auto object = builder.Build(desc, "");
        builder.ApplyFields();
        GameObject* placed = world.Attach(std::move(object), &world.templateRoot());
        loading_.erase(name);
        return placed;
    } catch (...) {
        loading_.erase(name);
        throw;
    }
}

}  // namespace vantrek
