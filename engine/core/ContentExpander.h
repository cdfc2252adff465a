#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace vantrek {

class ContentLibrary;

// Content that people write in a form of its own (a track segment drawn as a grid, say) is turned
// into the object description a JSON template would give, as the template loads. Game code
// registers one expander per file extension; templates/**/<Name>.<extension> then load like JSON.
// `origin` names the file in errors.
using ContentExpander =
    std::function<Json(const std::string& text, const std::string& origin, const ContentLibrary& library)>;

class ContentExpanders {
  public:
    // A second expander for one extension is a start-up error.
    static void Register(const std::string& extension, ContentExpander expander);
    // Null when no expander handles the extension (".json" is never expanded).
    static const ContentExpander* Find(const std::string& extension);
};

#define VANTREK_REGISTER_CONTENT_EXPANDER(Extension, Function)      \
    namespace {                                                     \
    const bool vantrekExpanderRegistered_##Function = [] {          \
        ::vantrek::ContentExpanders::Register(Extension, Function); \
        return true;                                                \
    }();                                                            \
    }

}  // namespace vantrek
