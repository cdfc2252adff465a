/*
 * Turns the JSON of scenes and templates into game objects in two passes: Build creates an object
 * tree with its components and queues their field values, then ApplyFields sets them.
 * ContentLibrary finds the files and gives each one a FileBuilder of its own. When a description
 * copies a template or a reference starts with "@", the builder calls back into Template, which
 * may load another file with another builder before the first goes on. These nested loads share
 * the stack loading_, which is how cycles and too deep nesting are noticed.
 */
#include "engine/core/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/ClassRegistry.h"
#include "engine/core/ContentExpander.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {

// Build refuses a key that is not in this set, so a new object key has to be added here as well as
// where it is read.
const std::set<std::string> kObjectKeys{"name",     "tag",      "layer", "active",
                                        "position", "rotation", "scale", "components",
                                        "children", "template", "set",   "dontDestroyOnLoad"};

// Far deeper than any layout needs; past them a file is a mistake, which would otherwise end in a
// stack overflow while the objects are built, activated or copied.
constexpr int kMaxObjectDepth = 64;  // objects inside objects, counting those a template brings
constexpr size_t kMaxTemplateNesting = 16;

// A fault that already names its file; it passes through the files that use it unchanged.
class FileContentError : public ContentError {
  public:
    using ContentError::ContentError;
};

// Conversions of one value fail with our own errors or, for now, with the JSON library's.
std::string FaultText(const std::exception& e) {
    // The JSON library's exceptions also derive from std::exception, so the cast tells them apart
    // and their text goes through JsonErrorMessage first.
    if (auto* library = dynamic_cast<const Json::exception*>(&e)) return JsonErrorMessage(*library);
    return e.what();
}

// Levels in the tree, counting the object itself: 1 for an object without children, 2 for one with
// children but no grandchildren.
int TreeHeight(const GameObject& object) {
    int below = 0;
    for (size_t i = 0; i < object.childCount(); ++i)
        below = std::max(below, TreeHeight(*object.child(i)));
    return below + 1;
}

// Builds the objects of one file, then sets their fields once every object of the file exists,
// so that references may point forwards.
class FileBuilder : public RefResolver {
  public:
    // A null templateRoot means a scene file. The pointer is only tested for null, and that
    // decides how Lookup reads relative paths.
    FileBuilder(World& world, ContentLibrary& library, std::string file, GameObject* templateRoot)
        : world_(world), library_(library), file_(std::move(file)), templateRoot_(templateRoot) {}

    // `slot` says where the description stands ("objects[2]") while its name is not known yet;
    // `depth` is 1 for a root object.
    std::unique_ptr<GameObject> Build(const Json& desc, const std::string& parentPath,
                                      const std::string& slot, int depth) {
        if (!desc.is_object()) Fail(slot, "an object must be a JSON object, got " + Brief(desc));
        // Checked before the names are read below, because value() throws the JSON library's own
        // type error on a non-text value, and that error would not name the file.
        for (const char* key : {"name", "template"})
            if (desc.contains(key) && !desc[key].is_string())
                Fail(slot + "." + key, "expected a text, got " + Brief(desc[key]));
        // The name falls back to the template's name and then to "GameObject", so {"template":
        // "Coin"} gives an object called "Coin".
        std::string name = desc.value("name", desc.value("template", std::string("GameObject")));
        std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [key, value] : desc.items())
            if (!kObjectKeys.contains(key)) Fail(where, "unknown key '" + key + "'");
        if (depth > kMaxObjectDepth)
            Fail(where, "objects nested deeper than " + std::to_string(kMaxObjectDepth));

        std::unique_ptr<GameObject> object;
        if (desc.contains("template")) {
            object = CopyTemplate(desc["template"].get<std::string>(), where, depth);
            object->name = name;
        } else {
            object = world_.CreateDetached(name);
        }
        // The first object built is the outermost one, since children are built further down. In a
        // template file it stays the only root, and relative references start from it.
        if (roots_.empty()) roots_.push_back(object.get());
        ApplyObjectKeys(*object, desc, where);
        for (const Json& c : List(desc, "components", where))
            AddComponent(*object, c, where);
        // Overrides come after the components, so "set" can also reach a component this
        // description has just added. Both wait in the same queue, and for the same field the
        // later entry wins.
        if (desc.contains("set")) ApplyOverrides(*object, desc["set"], where);
        const Json& children = List(desc, "children", where);
        for (size_t i = 0; i < children.size(); ++i)
            world_.Attach(
                Build(children[i], where, where + ".children[" + std::to_string(i) + "]", depth + 1),
                object.get());
        return object;
    }

    // Build has already recorded the first root of the file, so the search keeps that one from
    // being listed twice.
    void AddRoot(GameObject* root) {
        if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
    }

    // Runs once the whole file is built. Setting a reference may load a template, but that load
    // uses its own builder and queue, so pending_ does not change during the loop.
    void ApplyFields() {
        for (const Pending& p : pending_) {
            try {
                p.field->set(p.component, p.value, *this);
            } catch (const FileContentError&) {
                // This handler must stand before the general one, or a fault from a template file
                // loaded by a reference would get this file's name put in front of its own.
                throw;
            } catch (const std::exception& e) {
                Fail(p.where, FaultText(e));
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
        throw FileContentError(file_ + ": " + where + ": " + why);
    }

  private:
    // The component pointer stays good while objects are attached, because only the owning
    // unique_ptr moves and not the object. The value is a copy, so the queue does not depend on
    // the description.
    struct Pending {
        Component* component;
        const FieldInfo* field;
        Json value;
        std::string where;
    };

    // A value as an error message shows it: short, whatever its size.
    static std::string Brief(const Json& value) {
        std::string text = value.dump();
        // The limit counts the dots: a text of 60 characters is shown whole, one of 61 becomes its
        // first 57 and "...".
        return text.size() > 60 ? text.substr(0, 57) + "..." : text;
    }

    const Json& List(const Json& desc, const char* key, const std::string& where) const {
        // Static because the function returns a reference, which has to outlive the call when the
        // key is absent.
        static const Json none = Json::array();
        if (!desc.contains(key)) return none;
        if (!desc[key].is_array()) Fail(where + "." + key, "expected a list, got " + Brief(desc[key]));
        return desc[key];
    }

    std::unique_ptr<GameObject> CopyTemplate(const std::string& name, const std::string& where, int depth) {
        GameObject* original = nullptr;
        try {
            original = library_.Template(world_, name);
        } catch (const FileContentError& e) {
            // The template's own file stays at the front of the message and the place that used it
            // is added behind, so nested templates add one such note for each level. The handler
            // for the base class has to come second.
            throw FileContentError(std::string(e.what()) + " (in template '" + name + "', used at " + file_ +
                                   ": " + where + ")");
        } catch (const ContentError& e) {
            Fail(where, e.what());
        }
        // The copy's root takes the place at `depth` itself, hence the minus one. At depth 60 a
        // template of height 5 just fits, 59 + 5 = 64, and one of height 6 is refused.
        if (depth - 1 + TreeHeight(*original) > kMaxObjectDepth)
            Fail(where, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " with template '" +
                            name + "'");
        return world_.CopyDetached(*original);
    }

    // "@Coin/Mesh" splits into the template "Coin" and the path "Mesh" inside it; "@Coin" alone is
    // the template's root. The template is loaded here if it has not been used yet.
    GameObject* Lookup(const std::string& path) const {
        if (path.starts_with("@")) {
            std::string rest = path.substr(1);
            size_t slash = rest.find('/');
            GameObject* t = library_.Template(world_, rest.substr(0, slash));
            return slash == std::string::npos ? t : t->Find(rest.substr(slash + 1));
        }
        if (templateRoot_) {
            // Inside a template only a leading "/" leaves the file. An empty path or "." is the
            // template's root, and other paths are searched below it without falling back to the
            // world.
            if (path.starts_with("/")) return world_.Find(path);
            return path.empty() || path == "." ? roots_.front() : roots_.front()->Find(path);
        }
        // The objects of this scene are not attached to the world yet, so they are searched
        // through the builder's roots first. Only then is the world asked.
        if (GameObject* g = FindFromRoots(roots_, path)) return g;
        return world_.Find(path);
    }

    // Sets one key of an object description through its field conversion, naming the key on failure.
    template <class T>
    void ReadKey(const Json& desc, const char* key, T& target, const std::string& where) const {
        // An absent key leaves the target as it was, which lets a copy keep what its template set.
        if (!desc.contains(key)) return;
        struct NoRefs : RefResolver {
            GameObject* ResolveObject(const std::string&) const override { return nullptr; }
        } none;
        try {
            FieldTraits<T>::Set(target, desc[key], none);
        } catch (const std::exception& e) {
            Fail(where + "." + key, FaultText(e));
        }
    }

    void ApplyObjectKeys(GameObject& object, const Json& desc, const std::string& where) {
        ReadKey(desc, "tag", object.tag, where);
        if (desc.contains("layer")) {
            const Json& l = desc["layer"];
            // Starts out of range, so a layer that is not set to something from 0 to 31 ends in
            // the error below. A text is looked up by name, other values are read as a number.
            int layer = -1;
            if (l.is_string())
                layer = Layers::NameToLayer(l.get<std::string>());
            else
                ReadKey(desc, "layer", layer, where);
            if (layer < 0 || layer > 31) Fail(where, "unknown layer " + Brief(l));
            object.layer = layer;
        }
        // Starts from the object's present state, so a copy of an inactive template stays inactive
        // unless the description says otherwise.
        bool active = object.activeSelf();
        ReadKey(desc, "active", active, where);
        object.SetActive(active);
        ReadKey(desc, "dontDestroyOnLoad", object.dontDestroyOnLoad, where);
        ReadKey(desc, "position", object.transform.localPosition, where);
        ReadKey(desc, "rotation", object.transform.localRotation, where);
        ReadKey(desc, "scale", object.transform.localScale, where);
    }

    void AddComponent(GameObject& object, const Json& desc, const std::string& where) {
        if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
            Fail(where, "a component needs a \"type\"");
        std::string type = desc["type"].get<std::string>();
        const ClassInfo* cls = ClassRegistry::FindComponent(type);
        if (!cls) Fail(where, "unknown component '" + type + "'");
        // A class without a create function can be found by name but not built.
        if (!cls->create) Fail(where, "'" + type + "' is a base class; name the component itself");
        Component* c = object.AddComponent(*cls);
        // "type" and "enabled" are handled here and are not reflected fields, so without the skip
        // list QueueFields would refuse them as unknown.
        QueueFields(*c, desc, where + "#" + type, {"type", "enabled"});
        bool enabled = true;
        ReadKey(desc, "enabled", enabled, where + "#" + type);
        c->SetEnabled(enabled);
    }

    void ApplyOverrides(GameObject& object, const Json& overrides, const std::string& where) {
        if (!overrides.is_object())
            Fail(where + ".set", "expected {\"Path#Component\": {...}}, got " + Brief(overrides));
        for (auto& [target, fields] : overrides.items()) {
            // An escaped '#' belongs to an object's name and does not split the target.
            // "Panel/Icon#Image" means the Image on that child, and "#Image" the one on the copy
            // itself.
            size_t hash = FindUnescaped(target, '#');
            if (hash == std::string::npos) Fail(where, "override '" + target + "' must name Path#Component");
            std::string path = target.substr(0, hash);
            std::string type = target.substr(hash + 1);
            GameObject* holder = path.empty() ? &object : object.Find(path);
            if (!holder) Fail(where, "no object '" + path + "' in the copy");
            Component* c = holder->GetComponent(type);
            if (!c) Fail(where + "/" + path, "no component '" + type + "' to override");
            if (!fields.is_object())
                Fail(where + "/" + target, "expected the fields to set, got " + Brief(fields));
            QueueFields(*c, fields, where + "/" + target, {});
        }
    }

    void QueueFields(Component& c, const Json& desc, const std::string& where,
                     const std::set<std::string>& skip) {
        for (auto& [key, value] : desc.items()) {
            if (skip.contains(key)) continue;
            // Field names are checked while queuing, so an unknown one fails before any value of
            // this file is set.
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

// Picks the reader by extension. Text for an expander is read in binary mode, so line ends reach
// it as they are in the file.
Json ContentLibrary::ReadTemplateFile(const std::filesystem::path& file, const std::string& origin) const {
    const ContentExpander* expander = ContentExpanders::Find(file.extension().string());
    if (!expander) return ReadJsonFile(file, origin);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(origin + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return (*expander)(text.str(), origin, *this);
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) throw ContentError(root_.string() + ": no content folder");
    std::filesystem::path projectFile = root_ / "project.json";
    // The project file is optional. Without it the settings are an empty object and firstScene()
    // and mainScene() return an empty text.
    project_ = std::filesystem::exists(projectFile) ? ReadJsonFile(projectFile) : Json::object();
    if (!project_.is_object()) throw ContentError(projectFile.string() + ": expected an object");
    for (const char* key : {"firstScene", "mainScene"})
        if (project_.contains(key) && !project_[key].is_string())
            throw ContentError(projectFile.string() + ": " + key + ": expected a scene name");
    std::filesystem::path templates = root_ / "templates";
    if (!std::filesystem::is_directory(templates, ec)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
        // Expanders must be registered before the library is constructed, since files with an
        // extension unknown at this moment are passed over.
        std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".json" && !ContentExpanders::Find(extension)))
            continue;
        // Folders and extension are not part of the name, so "ui/Coin.json" and "items/Coin.json"
        // clash and stop the start.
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
    // The name is tested first and || stops at the first match, so exists() is not asked about a
    // name with a slash or "..".
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos ||
        !std::filesystem::exists(file))
        throw ContentError("no scene named '" + name + "'");
    return ReadJsonFile(file, "scenes/" + name + ".json");
}

std::vector<std::unique_ptr<GameObject>> ContentLibrary::BuildScene(World& world, const std::string& name,
                                                                    const Json& scene) {
    std::string file = "scenes/" + name + ".json";
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw ContentError(file + ": a scene needs an \"objects\" list");
    FileBuilder builder(world, *this, file, nullptr);
    std::vector<std::unique_ptr<GameObject>> built;
    const Json& objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        built.push_back(builder.Build(objects[i], "", "objects[" + std::to_string(i) + "]", 1));
        builder.AddRoot(built.back().get());
    }
    // Must follow the loop: a field of the first object may refer to the last one.
    builder.ApplyFields();
    return built;
}

std::string ContentLibrary::LoadingChain(const std::string& next) const {
    std::string chain;
    for (const std::string& name : loading_)
        chain += name + " -> ";
    return chain + next;
}

// Loads on first use and afterwards returns the object already placed under the world's template
// root. It calls itself through FileBuilder when a template uses another, and each entry into
// loading_ is taken off again on success and on failure.
GameObject* ContentLibrary::Template(World& world, const std::string& name) {
    if (GameObject* loaded = world.Find("@" + name)) return loaded;
    auto it = templateFiles_.find(name);
    if (it == templateFiles_.end()) throw ContentError("no template named '" + name + "'");
    // A template is placed only when finished, so the world search above cannot see one still
    // loading. If A uses B and B uses A, the message ends in "A -> B -> A".
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
        throw ContentError("templates use each other in a cycle: " + LoadingChain(name));
    if (loading_.size() >= kMaxTemplateNesting)
        throw ContentError("templates nested more than " + std::to_string(kMaxTemplateNesting) +
                           " deep: " + LoadingChain(name));
    loading_.push_back(name);
    try {
        std::string file = std::filesystem::relative(it->second, root_).string();
        Json desc = ReadTemplateFile(it->second, file);
        if (!desc.is_object()) throw FileContentError(file + ": a template file must hold one object");
        // Replaces a name given in the file, because the search for "@" plus the template name has
        // to find this object next time.
        desc["name"] = name;
        FileBuilder builder(world, *this, file, &world.templateRoot());
        auto object = builder.Build(desc, "", name, 1);
        // Fields are set before the object is placed, so copies made from it already carry their
        // values and need only their overrides.
        builder.ApplyFields();
        GameObject* placed = world.Attach(std::move(object), &world.templateRoot());
        loading_.pop_back();
        return placed;
    } catch (...) {
        loading_.pop_back();
        throw;
    }
}

}  // namespace vantrek
