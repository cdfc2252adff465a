/*
 * Copies a frame's camera position, bend, fog and height fog, along with the given view-projection
 * matrix, into a shader's uniforms. glUniform calls act on the program in use, so the shader must
 * be selected before the call.
 */
#include "render/WorldUniforms.h"

#include <epoxy/gl.h>

#include "render/SceneRenderer.h"

namespace vantrek {

void SetWorldUniforms(ShaderProgram& shader, const RenderFrame& frame, const Matrix4x4& viewProjection) {
    const ViewSetup& v = frame.view;
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(shader.Uniform("uCameraPosition"), v.position.x, v.position.y, v.position.z);
    const BendSetup& b = frame.bend;
    glUniform4f(shader.Uniform("uBend"), b.horizontalBend, b.verticalBend, b.horizontalBias, b.verticalBias);
    glUniform1f(shader.Uniform("uBendScale"), SceneRenderer::kBendScale);
    const FogSetup& fog = frame.fog;
    // The fog values below are sent even when this switch is 0, so none from an earlier frame stay
    // in the program.
    glUniform1i(shader.Uniform("uFog"), fog.enabled ? 1 : 0);
    glUniform3f(shader.Uniform("uFogColor"), fog.color.r, fog.color.g, fog.color.b);
    glUniform2f(shader.Uniform("uFogRange"), fog.start, fog.end);
    const HeightFogSetup& h = frame.heightFog;
    glUniform1i(shader.Uniform("uHeightFog"), h.enabled ? 1 : 0);
    glUniform3f(shader.Uniform("uHeightFogColor"), h.color.r, h.color.g, h.color.b);
    glUniform4f(shader.Uniform("uHeightFogShape"), h.start, h.end, h.baseHeight, h.topHeight);
    glUniform1f(shader.Uniform("uHeightFogDensity"), h.density);
}

}  // namespace vantrek
