#include "render/TextureLibrary.h"

#include <epoxy/gl.h>

#include "render/FrameCapture.h"

namespace vantrek {

TextureLibrary::~TextureLibrary() {
    for (auto& [name, texture] : pictures_)
        if (texture != 0) glDeleteTextures(1, &texture);
}

unsigned TextureLibrary::Find(const std::string& name) {
    if (auto t = targets_.find(name); t != targets_.end()) return t->second->texture();
    if (auto p = pictures_.find(name); p != pictures_.end()) return p->second;
    return pictures_[name] = Load(name);
}

RenderTexture& TextureLibrary::Target(const std::string& name, int width, int height) {
    auto& slot = targets_[name];
    if (!slot || slot->width() != width || slot->height() != height)
        slot = std::make_unique<RenderTexture>(width, height);
    return *slot;
}

unsigned TextureLibrary::Upload(const std::string& name, int width, int height, const unsigned char* rgba) {
    unsigned& texture = pictures_[name];
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

unsigned TextureLibrary::Load(const std::string& name) {
    for (const auto& folder : folders_) {
        for (const char* extension : {".png", ".jpg"}) {
            std::filesystem::path path = folder / (name + extension);
            if (!std::filesystem::exists(path)) continue;
            CapturedFrame picture = CapturedFrame::LoadImage(path.string());
            if (picture.width > 0) {
                return Upload(name, picture.width, picture.height, picture.rgba.data());
            }
        }
    }
    return 0;
}

}  // namespace vantrek
