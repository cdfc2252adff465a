#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/RenderTexture.h"

namespace vantrek {

// Textures by name: the render targets of second cameras, and pictures loaded once from the image
// folders (PNG or JPEG named after the texture). Unknown names draw as flat colour.
class TextureLibrary {
  public:
    explicit TextureLibrary(std::vector<std::filesystem::path> folders = {}) : folders_(std::move(folders)) {}
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // The GL texture for a name, 0 when there is none.
    unsigned Find(const std::string& name);
    // The render target of that name, made (or remade at a new size) on demand.
    RenderTexture& Target(const std::string& name, int width, int height);
    // Pixels from memory (downloaded pictures, generated sprites), replacing any of the same name.
    unsigned Upload(const std::string& name, int width, int height, const unsigned char* rgba);

  private:
    unsigned Load(const std::string& name);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::unique_ptr<RenderTexture>> targets_;
    std::map<std::string, unsigned> pictures_;
};

}  // namespace vantrek
