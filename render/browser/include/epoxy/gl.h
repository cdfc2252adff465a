#pragma once

// The browser build's GL: WebGL 2, which is OpenGL ES 3.0. The desktop reaches GL through libepoxy; the
// renderer includes <epoxy/gl.h> in both builds and this header answers for it here. Everything the
// renderer calls exists in ES 3.0; its shaders get their version line from ShaderDialect.
#include <GLES3/gl3.h>
