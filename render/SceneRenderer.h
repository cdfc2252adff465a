#pragma once

#include <array>
#include <memory>
#include <vector>

#include "render/GpuMesh.h"
#include "render/RenderFrame.h"
#include "render/ShaderProgram.h"
#include "render/SpriteRenderer.h"

namespace vantrek {

// Draws one camera's RenderFrame into the bound framebuffer: the sky, then every mesh lit by one
// directional light and ambient, fogged by distance and height and bent by the curved world, then
// particles, shadows and glows.
class SceneRenderer {
  public:
    // Offset at 1 unit of bend and 1 unit ahead; 100 units ahead a bend of 1 moves things 10 units.
    static constexpr float kBendScale = 0.001f;
    // Longest stretch along z that stays straight between two bent vertices.
    static constexpr float kSegmentLength = 2.5f;
    // Meshes come cut into 1, 2, 4, ... kMaxSegments segments; long things take the finer ones.
    static constexpr int kSegmentLevels = 5;
    // The sky shader's room for cloud puffs.
    static constexpr size_t kMaxSkyPuffs = 36;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const RenderFrame& frame, int width, int height);

  private:
    void DrawBackground(const RenderFrame& frame);
    void DrawSkyDome(const RenderFrame& frame, float aspect);
    static void SetFrameUniforms(ShaderProgram& shader, const RenderFrame& frame,
                                 const Matrix4x4& viewProjection);
    void DrawItem(const vantrek::DrawItem& item);
    const GpuMesh& MeshFor(const vantrek::DrawItem& item) const;
    // Opaque things near to far (hidden pixels are never shaded), then see-through ones far to near.
    std::vector<const vantrek::DrawItem*> DrawOrder(const RenderFrame& frame) const;

    ShaderProgram flatShader_;
    ShaderProgram texturedShader_;
    ShaderProgram* meshShader_ = &flatShader_;  // the one in use
    ShaderProgram skyShader_;
    ShaderProgram skyDomeShader_;
    SpriteRenderer sprites_;
    unsigned emptyVao_ = 0;  // the sky triangle has no vertex data, but a core profile wants a VAO bound
    std::array<std::array<std::unique_ptr<GpuMesh>, kSegmentLevels>, 5> meshes_;
};

}  // namespace vantrek
