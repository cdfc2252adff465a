#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/web/Texture.h"

namespace vantrek {

// Reads back what a second camera drew into its target texture (the race's live view). The renderer
// installs the reader while it draws; without one (the simulator, tests) nothing can be read and the
// caller makes its own picture.
class RenderCapture {
  public:
    // The lower-left `width` x `height` pixels of the named target, none when it has not been drawn.
    using Reader = std::function<std::optional<Texture>(const std::string& target, int width, int height)>;

    static void SetReader(Reader reader) { reader_() = std::move(reader); }
    static bool HasReader() { return static_cast<bool>(reader_()); }
    static std::optional<Texture> Read(const std::string& target, int width, int height) {
        return reader_() ? reader_()(target, width, height) : std::nullopt;
    }

  private:
    static Reader& reader_() {
        static Reader reader;
        return reader;
    }
};

}  // namespace vantrek
