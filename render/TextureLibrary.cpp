/*
 * Hands out GL texture ids for names and for pictures made at run time, with 0 standing for no
 * texture. Find looks at render targets first, then at ids already known, and last in the image
 * folders through Load, which passes decoded pixels to Upload. Picture keeps a separate table
 * keyed by object address and uploads again when the pixels change. The library owns these ids and
 * deletes them in its destructor, so a GL context must still be current then.
 */
#include "render/TextureLibrary.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/device/GameData.h"
#include "engine/web/Texture.h"
#include "render/FrameCapture.h"

namespace vantrek {

namespace {

// Acts on whichever texture is bound, so bind first. No mipmaps are uploaded here, and under GL's
// default minifying filter such a texture would be incomplete.
void SetSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Edges must not bleed in from the opposite side of a picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

std::filesystem::path TextureLibrary::ImagesFolder() {
    // The browser page or a test may point elsewhere.
    if (const char* env = std::getenv("VANTREK_IMAGES_DIR")) return env;
    return GameData::Folder("images");
}

// The order matters: Load takes the first picture it can read, so a content texture hides an icon
// of the same name.
std::vector<std::filesystem::path> TextureLibrary::GameFolders(const std::filesystem::path& contentRoot) {
    try {
        return {contentRoot / "textures", ImagesFolder()};
    } catch (const std::runtime_error& missing) {
        Log::Warning("render: ", missing.what(), "; icons draw as flat colour");
        return {contentRoot / "textures"};
    }
}

TextureLibrary::~TextureLibrary() {
    for (auto& [name, texture] : pictures_)
        if (texture != 0) glDeleteTextures(1, &texture);
    for (auto& [key, uploaded] : runtime_)
        glDeleteTextures(1, &uploaded.texture);
}

unsigned TextureLibrary::Picture(const std::shared_ptr<const Texture>& picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return 0;
    // Pictures that are gone free their GL textures (an address may come back for a new picture).
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = runtime_.erase(it);
    }
    auto bytes = picture->pixels();
    // The bytes are hashed on every call to notice pixels changed in place; they are uploaded
    // again only when the hash differs.
    size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Uploaded& slot = runtime_[picture.get()];
    if (slot.texture != 0 && slot.hash == hash) return slot.texture;
    if (slot.texture == 0) glGenTextures(1, &slot.texture);
    slot.source = picture;
    slot.hash = hash;
    // These pictures keep their bottom row first; files and the atlas keep the top row first, and the
    // UI reads every texture that way, so the rows are turned over here.
    const auto row = static_cast<size_t>(picture->width()) * 4;
    std::vector<uint8_t> topFirst(bytes.size());
    // With three rows, row 0 goes to 2, row 1 stays and row 2 goes to 0.
    for (int y = 0; y < picture->height(); ++y)
        std::copy_n(bytes.data() + static_cast<size_t>(y) * row, row,
                    topFirst.data() + static_cast<size_t>(picture->height() - 1 - y) * row);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, topFirst.data());
    SetSampling();
    return slot.texture;
}

unsigned TextureLibrary::Find(const std::string& name) {
    if (auto t = targets_.find(name); t != targets_.end()) return t->second->texture();
    if (auto p = pictures_.find(name); p != pictures_.end()) return p->second;
    // A failed load is stored as 0, so a missing picture costs one search of the folders and is
    // not looked for on disk again.
    return pictures_[name] = Load(name);
}

// A change of size destroys the old target, so references and texture ids taken from it earlier no
// longer hold.
RenderTexture& TextureLibrary::Target(const std::string& name, int width, int height) {
    auto& slot = targets_[name];
    if (!slot || slot->width() != width || slot->height() != height)
        slot = std::make_unique<RenderTexture>(width, height);
    return *slot;
}

std::pair<int, int> TextureLibrary::SizeOf(const std::string& name) {
    // Find has to come first because it may load the file, and loading is what fills sizes_.
    if (Find(name) == 0) return {0, 0};
    if (auto t = targets_.find(name); t != targets_.end()) return {t->second->width(), t->second->height()};
    return sizes_[name];
}

unsigned TextureLibrary::Upload(const std::string& name, int width, int height, const unsigned char* rgba) {
    sizes_[name] = {width, height};
    // An existing id is kept and given new storage, so whoever holds it sees the new picture; a 0
    // left by a failed Find gets a real texture here.
    unsigned& texture = pictures_[name];
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SetSampling();
    return texture;
}

unsigned TextureLibrary::Load(const std::string& name) {
    for (const auto& folder : folders_) {
        for (const char* extension : {".png", ".jpg"}) {
            std::filesystem::path path = folder / (name + extension);
            if (!std::filesystem::exists(path)) continue;
            CapturedFrame picture = CapturedFrame::LoadImage(path.string());
            // A file that yields no width does not end the search: the next extension or folder
            // gets its turn.
            if (picture.width > 0) {
                return Upload(name, picture.width, picture.height, picture.rgba.data());
            }
        }
    }
    return 0;
}

}  // namespace vantrek
