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

// Between two unit directions, in radians.
float Angle(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

}  // namespace

SceneRenderer::SceneRenderer()
    : flatShader_(shaders::kMeshVertex, shaders::kMeshFragment),
      texturedShader_(shaders::kMeshVertex, shaders::kMeshTexturedFragment),
      skyShader_(shaders::kSkyVertex, shaders::kSkyFragment),
      skyDomeShader_(shaders::kSkyTileVertex, shaders::kSkyDomeFragment) {
    glGenVertexArrays(1, &emptyVao_);
    static_assert(1 << (kSegmentLevels - 1) == ShapeMeshes::kMaxSegments);
    for (size_t shape = 0; shape < meshes_.size(); ++shape)
        for (size_t level = 0; level < kSegmentLevels; ++level)
            meshes_[shape][level] = ShapeMeshes::Build(static_cast<MeshShape>(shape), 1 << level);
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
    batch_.Clear();
    runs_.clear();
    for (const vantrek::DrawItem* item : DrawOrder(frame))
        AddToBatch(*item);
    batch_.Upload();
    auto seeThrough = std::find_if(runs_.begin(), runs_.end(), [](const Run& run) { return run.seeThrough; });
    for (auto it = runs_.begin(); it != seeThrough; ++it)
        DrawRun(*it);
    if (frame.sky.enabled) {
        DrawSkyDome(frame, aspect);
        meshShader_->Use();
    }
    glEnable(GL_BLEND);
    for (auto it = seeThrough; it != runs_.end(); ++it)
        DrawRun(*it);
    sprites_.Draw(frame, viewProjection);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawBackground(const RenderFrame& frame) {
    const ViewSetup& view = frame.view;
    const Color& c = view.clearColor;
    // Either sky shades every pixel the meshes leave, so then only the depth needs clearing.
    bool skyCovers = view.skyGradient || frame.sky.enabled;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(skyCovers ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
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
    Vector3 eyeRight = right * (halfHeight * aspect), eyeUp = up * halfHeight;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    ShaderProgram& shader = skyDomeShader_;
    shader.Use();
    glUniform3f(shader.Uniform("uEyeRight"), eyeRight.x, eyeRight.y, eyeRight.z);
    glUniform3f(shader.Uniform("uEyeUp"), eyeUp.x, eyeUp.y, eyeUp.z);
    glUniform3f(shader.Uniform("uEyeForward"), forward.x, forward.y, forward.z);
    glUniform3f(shader.Uniform("uTop"), sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(shader.Uniform("uHorizon"), sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform4f(shader.Uniform("uCloud"), sky.cloud.r, sky.cloud.g, sky.cloud.b, sky.cloud.a);
    Vector3 toSun = (frame.light.direction * -1.0f).normalized();
    glUniform3f(shader.Uniform("uToSun"), toSun.x, toSun.y, toSun.z);
    const Color& sun = frame.light.color;
    glUniform3f(shader.Uniform("uSunColor"), sun.r, sun.g, sun.b);
    glBindVertexArray(emptyVao_);
    // The shader tests every pixel against each puff it is given, so each tile of the screen gets only
    // the puffs that can reach it: a puff further from every direction of a tile than its radius adds
    // nothing there.
    auto along = [&](float x, float y) { return (forward + eyeRight * x + eyeUp * y).normalized(); };
    for (int row = 0; row < kSkyRows; ++row) {
        for (int column = 0; column < kSkyColumns; ++column) {
            float x0 = -1 + 2 * static_cast<float>(column) / kSkyColumns;
            float x1 = -1 + 2 * static_cast<float>(column + 1) / kSkyColumns;
            float y0 = -1 + 2 * static_cast<float>(row) / kSkyRows;
            float y1 = -1 + 2 * static_cast<float>(row + 1) / kSkyRows;
            Vector3 centre = along((x0 + x1) / 2, (y0 + y1) / 2);
            // The directions within an angle of the centre meet the view plane in an ellipse, so the
            // tile lies within the largest angle to its corners.
            float reach = 0;
            for (Vector3 corner : {along(x0, y0), along(x1, y0), along(x0, y1), along(x1, y1)})
                reach = std::max(reach, Angle(centre, corner));
            std::array<Vector4, kMaxSkyPuffs> ramps;
            int shown = 0;
            for (const Vector4& puff : sky.puffs) {
                Vector3 middle{puff.x, puff.y, puff.z};
                float rim = std::clamp(puff.w, -1.0f, 1.0f);
                if (shown == static_cast<int>(kMaxSkyPuffs) ||
                    Angle(middle, centre) >= reach + std::acos(rim))
                    continue;
                // Solid from 60% of the way between the rim's cosine and 1.
                float steepness = 1 / std::max((1 - rim) * 0.6f, 1e-6f);
                Vector3 d = middle * steepness;
                ramps[static_cast<size_t>(shown++)] = {d.x, d.y, d.z, -rim * steepness};
            }
            glUniform4f(shader.Uniform("uTile"), x0, y0, x1, y1);
            if (shown > 0)
                glUniform4fv(shader.Uniform("uPuffs"), shown, reinterpret_cast<const float*>(ramps.data()));
            glUniform1i(shader.Uniform("uPuffCount"), shown);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }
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

void SceneRenderer::AddToBatch(const vantrek::DrawItem& item) {
    bool seeThrough = item.color.a < 1;
    size_t first = batch_.indexCount();
    batch_.Add(MeshFor(item), item);
    size_t count = batch_.indexCount() - first;
    // Neighbours in the drawing order that share a texture share a draw call.
    if (!runs_.empty() && runs_.back().texture == item.texture && runs_.back().seeThrough == seeThrough)
        runs_.back().count += count;
    else
        runs_.push_back({item.texture, seeThrough, first, count});
}

void SceneRenderer::DrawRun(const Run& run) {
    ShaderProgram* shader = run.texture != 0 ? &texturedShader_ : &flatShader_;
    if (shader != meshShader_) {
        shader->Use();
        meshShader_ = shader;
    }
    if (run.texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, run.texture);
    }
    batch_.Draw(run.first, run.count);
}

const MeshData& SceneRenderer::MeshFor(const vantrek::DrawItem& item) const {
    const Matrix4x4& m = item.model;
    float lengthAlongZ = std::fabs(m.At(2, 0)) + std::fabs(m.At(2, 1)) + std::fabs(m.At(2, 2));
    size_t level = 0;
    while (level + 1 < kSegmentLevels && static_cast<float>(1 << level) * kSegmentLength < lengthAlongZ)
        ++level;
    return meshes_[static_cast<size_t>(item.shape)][level];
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
