#pragma once

#include <array>
#include <vector>

#include "render/MeshBatch.h"
#include "render/MeshData.h"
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
    // Longest stretch along z that stays straight between two bent vertices. The bend is a parabola,
    // so a straight stretch of length L strays at most bend * kBendScale * L^2 / 8 from it: at a bend
    // of 1, 8 units stray 0.008 units, under a pixel from where the bend begins. Every segment more
    // costs a software rasteriser triangles along the whole length of the thing.
    static constexpr float kSegmentLength = 8;
    // Meshes come cut into 1, 2, 4, ... kMaxSegments segments; long things take the finer ones.
    static constexpr int kSegmentLevels = 5;
    // The sky shader's room for cloud puffs.
    static constexpr size_t kMaxSkyPuffs = 36;
    // The dome is shaded in tiles of the screen, each with the puffs that reach it.
    static constexpr int kSkyColumns = 3;
    static constexpr int kSkyRows = 5;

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
    // Consecutive items of one texture and blending, drawn in one call.
    struct Run {
        unsigned texture = 0;
        bool seeThrough = false;
        size_t first = 0, count = 0;  // indices into the batch
    };
    void AddToBatch(const vantrek::DrawItem& item);
    void DrawRun(const Run& run);
    const MeshData& MeshFor(const vantrek::DrawItem& item) const;
    // Opaque things near to far (hidden pixels are never shaded), then see-through ones far to near.
    std::vector<const vantrek::DrawItem*> DrawOrder(const RenderFrame& frame) const;

    ShaderProgram flatShader_;
    ShaderProgram texturedShader_;
    ShaderProgram* meshShader_ = &flatShader_;  // the one in use
    ShaderProgram skyShader_;
    ShaderProgram skyDomeShader_;
    SpriteRenderer sprites_;
    unsigned emptyVao_ = 0;  // the sky triangle has no vertex data, but a core profile wants a VAO bound
    std::array<std::array<MeshData, kSegmentLevels>, 5> meshes_;
    MeshBatch batch_;
    std::vector<Run> runs_;
};

}  // namespace vantrek
