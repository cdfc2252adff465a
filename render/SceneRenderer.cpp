#include "render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "render/Shaders.h"
#include "render/ShapeMeshes.h"

namespace vantrek {

namespace {

// Normals follow the inverse transpose of the model's 3x3 part (scales are not uniform).
std::array<float, 9> NormalMatrix(const Matrix4x4& m) {
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(0, 2);
    float d = m.At(1, 0), e = m.At(1, 1), f = m.At(1, 2);
    float g = m.At(2, 0), h = m.At(2, 1), i = m.At(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det == 0) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float s = 1 / det;
    // Column-major inverse transpose: column j holds the cofactors of row j.
    return {(e * i - f * h) * s, (c * h - b * i) * s, (b * f - c * e) * s,
            (f * g - d * i) * s, (a * i - c * g) * s, (c * d - a * f) * s,
            (d * h - e * g) * s, (b * g - a * h) * s, (a * e - b * d) * s};
}

}  // namespace

SceneRenderer::SceneRenderer()
    : meshShader_(shaders::kMeshVertex, shaders::kMeshFragment),
      skyShader_(shaders::kSkyVertex, shaders::kSkyFragment) {
    glGenVertexArrays(1, &emptyVao_);
    static_assert(1 << (kSegmentLevels - 1) == ShapeMeshes::kMaxSegments);
    for (size_t shape = 0; shape < meshes_.size(); ++shape)
        for (size_t level = 0; level < kSegmentLevels; ++level)
            meshes_[shape][level] =
                std::make_unique<GpuMesh>(ShapeMeshes::Build(static_cast<MeshShape>(shape), 1 << level));
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::Draw(const RenderFrame& frame, int width, int height) {
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    DrawBackground(frame.view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The world is left-handed and eye space right-handed, so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    meshShader_.Use();
    SetFrameUniforms(frame, width, height);
    for (const vantrek::DrawItem* item : DrawOrder(frame))
        DrawItem(*item);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawBackground(const ViewSetup& view) {
    const Color& c = view.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!view.skyGradient) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyShader_.Use();
    glUniform4f(skyShader_.Uniform("uTop"), view.skyTop.r, view.skyTop.g, view.skyTop.b, view.skyTop.a);
    glUniform4f(skyShader_.Uniform("uBottom"), view.skyBottom.r, view.skyBottom.g, view.skyBottom.b,
                view.skyBottom.a);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::SetFrameUniforms(const RenderFrame& frame, int width, int height) {
    const ViewSetup& v = frame.view;
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    Matrix4x4 viewProjection =
        Matrix4x4::Perspective(v.fieldOfView, aspect, v.nearPlane, v.farPlane) * v.view;
    glUniformMatrix4fv(meshShader_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(meshShader_.Uniform("uCameraPosition"), v.position.x, v.position.y, v.position.z);
    const BendSetup& b = frame.bend;
    glUniform4f(meshShader_.Uniform("uBend"), b.horizontalBend, b.verticalBend, b.horizontalBias,
                b.verticalBias);
    glUniform1f(meshShader_.Uniform("uBendScale"), kBendScale);
    Vector3 toLight = (frame.light.direction * -1.0f).normalized();
    glUniform3f(meshShader_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    const Color& lc = frame.light.color;
    float k = frame.light.intensity;
    glUniform3f(meshShader_.Uniform("uLightColor"), lc.r * k, lc.g * k, lc.b * k);
    const Color& a = frame.light.ambient;
    glUniform3f(meshShader_.Uniform("uAmbient"), a.r, a.g, a.b);
    glUniform1i(meshShader_.Uniform("uFog"), frame.fog.enabled ? 1 : 0);
    glUniform3f(meshShader_.Uniform("uFogColor"), frame.fog.color.r, frame.fog.color.g, frame.fog.color.b);
    glUniform2f(meshShader_.Uniform("uFogRange"), frame.fog.start, frame.fog.end);
    glUniform1i(meshShader_.Uniform("uTexture"), 0);
}

void SceneRenderer::DrawItem(const vantrek::DrawItem& item) {
    glUniformMatrix4fv(meshShader_.Uniform("uModel"), 1, GL_FALSE, item.model.m.data());
    std::array<float, 9> normal = NormalMatrix(item.model);
    glUniformMatrix3fv(meshShader_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
    glUniform4f(meshShader_.Uniform("uColor"), item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(meshShader_.Uniform("uTextured"), item.texture != 0 ? 1 : 0);
    if (item.texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, item.texture);
    }
    MeshFor(item).Draw();
}

const GpuMesh& SceneRenderer::MeshFor(const vantrek::DrawItem& item) const {
    const Matrix4x4& m = item.model;
    float lengthAlongZ = std::fabs(m.At(2, 0)) + std::fabs(m.At(2, 1)) + std::fabs(m.At(2, 2));
    size_t level = 0;
    while (level + 1 < kSegmentLevels && static_cast<float>(1 << level) * kSegmentLength < lengthAlongZ)
        ++level;
    return *meshes_[static_cast<size_t>(item.shape)][level];
}

std::vector<const vantrek::DrawItem*> SceneRenderer::DrawOrder(const RenderFrame& frame) const {
    const Matrix4x4& view = frame.view.view;
    auto depth = [&](const vantrek::DrawItem* item) {
        // Eye space looks down -z: the larger -z, the farther.
        return -(view.At(2, 0) * item->model.At(0, 3) + view.At(2, 1) * item->model.At(1, 3) +
                 view.At(2, 2) * item->model.At(2, 3) + view.At(2, 3));
    };
    std::vector<const vantrek::DrawItem*> order;
    order.reserve(frame.items.size());
    for (const auto& item : frame.items)
        order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [&](const vantrek::DrawItem* a, const vantrek::DrawItem* b) {
        bool aOpaque = a->color.a >= 1, bOpaque = b->color.a >= 1;
        if (aOpaque != bOpaque) return aOpaque;
        return aOpaque ? depth(a) < depth(b) : depth(a) > depth(b);
    });
    return order;
}

}  // namespace vantrek
