#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "render/SceneRenderer.h"
#include "render/TextureLibrary.h"
#include "render/UiRenderer.h"

namespace vantrek {

class World;

// Draws a whole world: second cameras into their render textures first, then the screen's cameras
// in order of depth, then the UI on top.
class WorldRenderer {
  public:
    explicit WorldRenderer(std::vector<std::filesystem::path> imageFolders = {});
    ~WorldRenderer();

    void Render(const World& world, int width, int height);
    TextureLibrary& textures() { return textures_; }

  private:
    TextureLibrary textures_;
    SceneRenderer scene_;
    UiRenderer ui_{textures_};
};

}  // namespace vantrek
