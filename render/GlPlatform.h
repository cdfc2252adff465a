#pragma once

#include <string>

namespace vantrek {

// What differs between the desktop's OpenGL 3.3 core and the browser's OpenGL ES 3.0 (WebGL 2), so that
// the rest of the renderer is written once. Shaders are written for "#version 330 core"; the browser's
// shading language differs in little more than its version line and default precisions.
class GlPlatform {
  public:
    // Sets SDL's context attributes; call before the window is made.
    static void RequestContext();
    static const char* ContextName();
    static std::string ShaderSource(const char* written);
};

}  // namespace vantrek
