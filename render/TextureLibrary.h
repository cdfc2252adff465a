#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/RenderTexture.h"

namespace vantrek {

class Texture;

// Textures by name: the render targets of second cameras, and pictures loaded once from the image
// folders (PNG or JPEG named after the texture). Unknown names draw as flat colour.
class TextureLibrary {
  public:
    explicit TextureLibrary(std::vector<std::filesystem::path> folders = {}) : folders_(std::move(folders)) {}
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // Where the game's icons are (VANTREK_IMAGES_DIR in the environment, else the images folder GameData
    // finds): PNGs drawn from the SVG sources of content/images. Throws std::runtime_error when missing.
    static std::filesystem::path ImagesFolder();
    // The folders a game reads pictures from: the content's own textures, then the built icons (left
    // out, with a warning, when they are missing).
    static std::vector<std::filesystem::path> GameFolders(const std::filesystem::path& contentRoot);

    // The GL texture for a name, 0 when there is none.
    unsigned Find(const std::string& name);
    // Whether the name is a second camera's render target (its rows run bottom first).
    bool IsTarget(const std::string& name) const { return targets_.contains(name); }
    // The render target of that name, made (or remade at a new size) on demand.
    RenderTexture& Target(const std::string& name, int width, int height);
    // Width and height of a named texture, 0 x 0 when unknown.
    std::pair<int, int> SizeOf(const std::string& name);
    // A picture made while the game runs (a downloaded avatar, a received live-view frame), uploaded
    // on first use and again whenever its pixels change.
    unsigned Picture(const std::shared_ptr<const Texture>& picture);
    // Pixels from memory (downloaded pictures, generated sprites), replacing any of the same name.
    unsigned Upload(const std::string& name, int width, int height, const unsigned char* rgba);

  private:
    unsigned Load(const std::string& name);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::unique_ptr<RenderTexture>> targets_;
    std::map<std::string, unsigned> pictures_;
    std::map<std::string, std::pair<int, int>> sizes_;
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        unsigned texture = 0;
        size_t hash = 0;
    };
    std::map<const Texture*, Uploaded> runtime_;
};

}  // namespace vantrek
