#pragma once

#include <array>
#include <memory>

#include "render/GpuMesh.h"
#include "render/RenderFrame.h"
#include "render/ShaderProgram.h"

namespace vantrek {

// Draws one camera's RenderFrame into the bound framebuffer: the sky, then every mesh lit by one
// directional light and ambient, fogged by distance and bent by the curved world.
class SceneRenderer {
  public:
    // Offset at 1 unit of bend and 1 unit ahead; 100 units ahead a bend of 1 moves things 10 units.
    static constexpr float kBendScale = 0.001f;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const RenderFrame& frame, int width, int height);

  private:
    void DrawBackground(const ViewSetup& view);
    void SetFrameUniforms(const RenderFrame& frame, int width, int height);
    void DrawItem(const vantrek::DrawItem& item);

    ShaderProgram meshShader_;
    ShaderProgram skyShader_;
    unsigned emptyVao_ = 0;  // the sky triangle has no vertex data, but a core profile wants a VAO bound
    std::array<std::unique_ptr<GpuMesh>, 5> meshes_;
};

}  // namespace vantrek
