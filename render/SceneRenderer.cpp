#include "render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "render/Shaders.h"
#include "render/ShapeMeshes.h"
#include "render/WorldUniforms.h"

namespace vantrek {

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180;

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
    : flatShader_(shaders::kMeshVertex, shaders::kMeshFragment),
      texturedShader_(shaders::kMeshVertex, shaders::kMeshTexturedFragment),
      skyShader_(shaders::kSkyVertex, shaders::kSkyFragment),
      skyDomeShader_(shaders::kSkyVertex, shaders::kSkyDomeFragment) {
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
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const ViewSetup& v = frame.view;
    Matrix4x4 viewProjection =
        Matrix4x4::Perspective(v.fieldOfView, aspect, v.nearPlane, v.farPlane) * v.view;
    DrawBackground(frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The world is left-handed and eye space right-handed, so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Solid things write over what is behind them: blending would only read the pixels back.
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetFrameUniforms(texturedShader_, frame, viewProjection);
    SetFrameUniforms(flatShader_, frame, viewProjection);
    meshShader_ = &flatShader_;
    std::vector<const vantrek::DrawItem*> order = DrawOrder(frame);
    auto seeThrough = std::find_if(order.begin(), order.end(),
                                   [](const vantrek::DrawItem* item) { return item->color.a < 1; });
    for (auto it = order.begin(); it != seeThrough; ++it)
        DrawItem(**it);
    if (frame.sky.enabled) {
        DrawSkyDome(frame, aspect);
        meshShader_->Use();
    }
    glEnable(GL_BLEND);
    for (auto it = seeThrough; it != order.end(); ++it)
        DrawItem(**it);
    sprites_.Draw(frame, viewProjection);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawBackground(const RenderFrame& frame) {
    const ViewSetup& view = frame.view;
    const Color& c = view.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The dome is drawn after the solid meshes, only where they left the sky showing.
    if (!view.skyGradient || frame.sky.enabled) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    skyShader_.Use();
    glUniform4f(skyShader_.Uniform("uTop"), view.skyTop.r, view.skyTop.g, view.skyTop.b, view.skyTop.a);
    glUniform4f(skyShader_.Uniform("uBottom"), view.skyBottom.r, view.skyBottom.g, view.skyBottom.b,
                view.skyBottom.a);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::DrawSkyDome(const RenderFrame& frame, float aspect) {
    const SkySetup& sky = frame.sky;
    const Matrix4x4& eye = frame.view.view;
    // The rows of the eye matrix are the camera's axes in the world (the third one looks back).
    Vector3 right{eye.At(0, 0), eye.At(0, 1), eye.At(0, 2)};
    Vector3 up{eye.At(1, 0), eye.At(1, 1), eye.At(1, 2)};
    Vector3 forward{-eye.At(2, 0), -eye.At(2, 1), -eye.At(2, 2)};
    float halfHeight = std::tan(frame.view.fieldOfView * kRadiansPerDegree / 2);
    float halfWidth = halfHeight * aspect;
    // Only the puffs that may show in the view go to the shader, which tests every pixel against each.
    float viewReach = std::atan(std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight));
    std::array<Vector4, kMaxSkyPuffs> puffs;
    int shown = 0;
    for (const Vector4& puff : sky.puffs) {
        float apart = std::acos(std::clamp(Vector3::Dot({puff.x, puff.y, puff.z}, forward), -1.0f, 1.0f));
        if (apart < viewReach + std::acos(std::clamp(puff.w, -1.0f, 1.0f)) &&
            shown < static_cast<int>(kMaxSkyPuffs))
            puffs[static_cast<size_t>(shown++)] = puff;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    ShaderProgram& shader = skyDomeShader_;
    shader.Use();
    glUniform3f(shader.Uniform("uEyeRight"), right.x * halfWidth, right.y * halfWidth, right.z * halfWidth);
    glUniform3f(shader.Uniform("uEyeUp"), up.x * halfHeight, up.y * halfHeight, up.z * halfHeight);
    glUniform3f(shader.Uniform("uEyeForward"), forward.x, forward.y, forward.z);
    glUniform3f(shader.Uniform("uTop"), sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(shader.Uniform("uHorizon"), sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform4f(shader.Uniform("uCloud"), sky.cloud.r, sky.cloud.g, sky.cloud.b, sky.cloud.a);
    Vector3 toSun = (frame.light.direction * -1.0f).normalized();
    glUniform3f(shader.Uniform("uToSun"), toSun.x, toSun.y, toSun.z);
    const Color& sun = frame.light.color;
    glUniform3f(shader.Uniform("uSunColor"), sun.r, sun.g, sun.b);
    if (shown > 0)
        glUniform4fv(shader.Uniform("uPuffs"), shown, reinterpret_cast<const float*>(puffs.data()));
    glUniform1i(shader.Uniform("uPuffCount"), shown);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::SetFrameUniforms(ShaderProgram& shader, const RenderFrame& frame,
                                     const Matrix4x4& viewProjection) {
    shader.Use();
    SetWorldUniforms(shader, frame, viewProjection);
    Vector3 toLight = (frame.light.direction * -1.0f).normalized();
    glUniform3f(shader.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    const Color& lc = frame.light.color;
    float k = frame.light.intensity;
    glUniform3f(shader.Uniform("uLightColor"), lc.r * k, lc.g * k, lc.b * k);
    const Color& a = frame.light.ambient;
    glUniform3f(shader.Uniform("uAmbient"), a.r, a.g, a.b);
    glUniform1i(shader.Uniform("uTexture"), 0);
}

void SceneRenderer::DrawItem(const vantrek::DrawItem& item) {
    ShaderProgram* shader = item.texture != 0 ? &texturedShader_ : &flatShader_;
    if (shader != meshShader_) {
        shader->Use();
        meshShader_ = shader;
    }
    glUniformMatrix4fv(shader->Uniform("uModel"), 1, GL_FALSE, item.model.m.data());
    std::array<float, 9> normal = NormalMatrix(item.model);
    glUniformMatrix3fv(shader->Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
    glUniform4f(shader->Uniform("uColor"), item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(shader->Uniform("uEmissive"), item.emissive ? 1 : 0);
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
