#pragma once

#include "render/RenderFrame.h"
#include "render/ShaderProgram.h"

namespace vantrek {

// The uniforms every pass drawn in the world shares: the view, the curved world's bend and both
// fogs, as the shaders' Bend and Fogged read them.
void SetWorldUniforms(ShaderProgram& shader, const RenderFrame& frame, const Matrix4x4& viewProjection);

}  // namespace vantrek
