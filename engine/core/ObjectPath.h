#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace vantrek {

// Object paths, as game code, content references and the simulator write them: names joined by
// "/", "/Root/Child" from the scene, "@Template/Child" from the templates, "A/B" below an object.
// Inside a name "\" takes the next character as it is, so a name holding "/" ("\/1"), "#", "[" or
// "\" can be written. A step ending in "[k]" is the k-th object of that name among its siblings,
// counted from 0 ("A01(Clone)[3]"); without it a step means the first. A path read back from an
// object (`GameObject::Path`) escapes what needs it and carries the index whenever the name is not
// the first of its siblings, so it always leads back to that very object.
struct PathStep {
    std::string name;
    size_t index = 0;
};

// Walks the steps of a path in order; empty steps ("A//B", a leading "/") are skipped.
class PathReader {
  public:
    explicit PathReader(std::string_view path) : rest_(path) {}
    // The next step into `step`; false when there is none left.
    bool Next(PathStep& step);

  private:
    std::string_view rest_;
};

// The position of the first `c` in `text` that no "\" takes as part of a name; npos when none.
size_t FindUnescaped(std::string_view text, char c);
// The name as a path step writes it.
std::string EscapeName(std::string_view name);
// The step that leads from the object's parent (or the scene, or the templates) to the object.
std::string PathStepOf(const GameObject& object);

// The object that the steps left in `rest` lead to from `from`; `from` itself when none are left.
GameObject* FindBelow(const GameObject& from, PathReader rest);

// The object a path from the top names among `roots` (pointers or owning pointers to objects),
// skipping objects being destroyed; null when there is none. A first step without an index tries
// every root of that name in turn, so "/Canvas/Panel" finds the panel under whichever canvas has it.
template <class Roots>
GameObject* FindFromRoots(const Roots& roots, std::string_view path) {
    PathReader rest(path);
    PathStep first;
    if (!rest.Next(first)) return nullptr;
    size_t seen = 0;
    for (const auto& root : roots) {
        if (root->name != first.name || root->destroyPending() || seen++ < first.index) continue;
        if (GameObject* found = FindBelow(*root, rest)) return found;
        if (first.index > 0) return nullptr;
    }
    return nullptr;
}

}  // namespace vantrek
