/*
 * Draws one frame of a world and lets captures read render targets back. Cameras with a target
 * texture go first, so that the screen's cameras and the UI can show their pictures from the same
 * frame.
 */
#include "render/WorldRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderCapture.h"
#include "render/SceneSnapshot.h"

namespace vantrek {

WorldRenderer::WorldRenderer(std::vector<std::filesystem::path> imageFolders)
    : textures_(std::move(imageFolders)) {
    RenderCapture::SetReader(
        [this](const std::string& target, int width, int height) -> std::optional<Texture> {
            if (!textures_.IsTarget(target)) return std::nullopt;
            // Passing the target's present size keeps Target from remaking it, which would lose
            // the picture.
            auto [targetWidth, targetHeight] = textures_.SizeOf(target);
            return textures_.Target(target, targetWidth, targetHeight).ReadPixels(width, height);
        });
}

WorldRenderer::~WorldRenderer() {
    // The reader holds this object's address, so it must not outlive it.
    RenderCapture::SetReader({});
}

void WorldRenderer::Render(const World& world, int width, int height) {
    SceneSnapshot snapshot(world);
    for (const Camera* camera : snapshot.cameras()) {
        if (camera->targetTexture.empty()) continue;
        RenderTexture& target =
            textures_.Target(camera->targetTexture, camera->targetWidth, camera->targetHeight);
        target.Bind();
        scene_.Draw(snapshot.FrameFor(*camera, textures_), target.width(), target.height());
        target.Unbind();
    }
    bool drawn = false;
    for (const Camera* camera : snapshot.cameras()) {
        if (!camera->targetTexture.empty()) continue;
        scene_.Draw(snapshot.FrameFor(*camera, textures_), width, height);
        drawn = true;
    }
    // Without a screen camera no scene has been drawn here, and the UI would land on old contents.
    if (!drawn) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_.Render(world, width, height);
}

}  // namespace vantrek
