#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek {

class World;
class GameObject;

// The authored data under content/: project.json (first and main scene, tuning), scenes/<Name>.json
// and templates/**/<Name>.json. Everything is validated as it loads: an unknown component, field,
// enum value, layer or path is a ContentError that names the file, the object and the field.
//
// An object is {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "Class", "enabled": b, "<field>": value, ...}], "children": [...]};
// {"template": "Name", ...} copies a template instead, and its "set" {"Child/Path#Class": {...}}
// overrides fields of the copy. References are paths: relative ("Panel/Icon", from the file's
// root), absolute in the scene ("/MainCamera") or into a template ("@Coin", "@Coin/Mesh").
// Templates in a form of their own (see ContentExpander.h) are expanded into that description first.
//
// Objects nest at most 64 deep, counting those a template brings, and templates that use templates
// at most 16 deep; templates that use each other in a cycle are an error that names the cycle.
class ContentLibrary {
  public:
    explicit ContentLibrary(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const Json& project() const { return project_; }
    std::string firstScene() const { return project_.value("firstScene", ""); }
    std::string mainScene() const { return project_.value("mainScene", ""); }

    Json SceneJson(const std::string& name) const;
    // Builds the scene's objects with every field set, outside the scene and not yet active; the world
    // attaches them once the old scene has gone.
    std::vector<std::unique_ptr<GameObject>> BuildScene(World& world, const std::string& name,
                                                        const Json& scene);
    // The template's object, loaded into the world's template root on first use.
    GameObject* Template(World& world, const std::string& name);
    bool HasTemplate(const std::string& name) const { return templateFiles_.contains(name); }

  private:
    Json ReadTemplateFile(const std::filesystem::path& file, const std::string& origin) const;
    // "A -> B -> next": the templates being loaded, outermost first.
    std::string LoadingChain(const std::string& next) const;

    std::filesystem::path root_;
    Json project_;
    std::map<std::string, std::filesystem::path> templateFiles_;
    std::vector<std::string> loading_;  // templates being loaded, outermost first
};

}  // namespace vantrek
