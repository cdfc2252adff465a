/*
 * Checks what gets drawn from a World, first on the snapshot data and then on pixels read back
 * from an offscreen GL context. The WorldScene tests build a SceneSnapshot and look at item
 * counts, bend values and camera order, without a context of their own. The WorldRendererTest
 * tests add a context and a renderer, render at the context's size, then probe the captured frame
 * or a camera's texture. Both fixtures start from one world whose camera has a black background
 * and stands at z = -10.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/services/CurvedWorld.h"
#include "render/SceneSnapshot.h"
#include "render/WorldRenderer.h"
#include "tests/render/OffscreenContext.h"

namespace vantrek {
namespace {

class WorldScene : public ::testing::Test {
  protected:
    WorldScene() {
        GameObject* eye = world.CreateObject("MainCamera");
        eye->transform.localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    }

    // Hands back the raw pointer so that a test can switch off, move or texture the box; the
    // object itself is created through the world.
    GameObject* AddBox(const std::string& name, Color color, int layer = Layers::kDefault) {
        GameObject* box = world.CreateObject(name);
        box->layer = layer;
        box->transform.localScale = {3, 3, 3};
        box->AddComponent<MeshRenderer>()->color = color;
        return box;
    }

    World world;
    Camera* camera = nullptr;
    TextureLibrary textures;
};

TEST_F(WorldScene, OnlyActiveEnabledRenderersAreDrawn) {
    AddBox("Shown", Color::white());
    // One box is switched off at its object and the next at its renderer, so of three boxes a
    // single item may remain.
    AddBox("Hidden", Color::white())->SetActive(false);
    AddBox("Off", Color::white())->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(SceneSnapshot(world).FrameFor(*camera, textures).items.size(), 1u);
}

TEST_F(WorldScene, NightLayerIsDrawnOnlyByCamerasThatAskForIt) {
    AddBox("Day", Color::white());
    AddBox("Night", Color::white(), Layers::kNight);
    // Under the camera's default mask the night box is left out, hence 1 of 2.
    EXPECT_EQ(SceneSnapshot(world).FrameFor(*camera, textures).items.size(), 1u);
    camera->cullingMask = Layers::kEverything;
    EXPECT_EQ(SceneSnapshot(world).FrameFor(*camera, textures).items.size(), 2u);
}

TEST_F(WorldScene, CurvedWorldBendsOnlyWhileItsObjectIsOn) {
    GameObject* controller = world.CreateObject("Curved");
    auto* curve = controller->AddComponent<CurvedWorld>();
    curve->horizontalBend = 2;
    curve->verticalBias = 5;
    BendSetup bend = SceneSnapshot(world).FrameFor(*camera, textures).bend;
    EXPECT_EQ(bend.horizontalBend, 2);
    EXPECT_EQ(bend.verticalBias, 5);
    // A snapshot taken after the object is switched off must report a bend of 0 again, although
    // the component still holds 2.
    controller->SetActive(false);
    EXPECT_EQ(SceneSnapshot(world).FrameFor(*camera, textures).bend.horizontalBend, 0);
}

TEST_F(WorldScene, CamerasDrawInOrderOfDepth) {
    GameObject* second = world.CreateObject("Overlay");
    auto* overlay = second->AddComponent<Camera>();
    // The overlay is created second but must sort first, because -1 lies below the depth the main
    // camera starts with.
    overlay->depth = -1;
    SceneSnapshot snapshot(world);
    ASSERT_EQ(snapshot.cameras().size(), 2u);
    EXPECT_EQ(snapshot.cameras()[0], overlay);
}

class WorldRendererTest : public WorldScene {
  protected:
    // Declared before the renderer: members are built in this order and destroyed in reverse, so
    // the context outlives the renderer.
    OffscreenContext context;
    WorldRenderer renderer;
};

TEST_F(WorldRendererTest, SecondCameraDrawsIntoItsTextureNotTheScreen) {
    AddBox("Day", {1, 0, 0, 1});
    // At z = -5 the blue box stands between the cameras at -10 and the red box, so it hides the
    // red one from a camera that sees both layers.
    AddBox("Night", {0, 0, 1, 1}, Layers::kNight)->transform.localPosition = {0, 0, -5};
    GameObject* thumb = world.CreateObject("ThumbCamera");
    thumb->transform.localPosition = {0, 0, -10};
    auto* thumbCamera = thumb->AddComponent<Camera>();
    thumbCamera->cullingMask = Layers::kEverything;
    thumbCamera->targetTexture = "Thumb";
    thumbCamera->targetWidth = 64;
    thumbCamera->targetHeight = 64;

    renderer.Render(world, OffscreenContext::kWidth, OffscreenContext::kHeight);
    Pixel screen = Pixel::At(context.Capture(), 240, 400);
    EXPECT_GT(screen.r, 150) << "the main camera does not see the night box in front";
    EXPECT_EQ(screen.b, 0);

    std::vector<uint8_t> pixels(64 * 64 * 4);
    glBindTexture(GL_TEXTURE_2D, renderer.textures().Find("Thumb"));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Row 32, column 32 of a 64-pixel-wide RGBA image: (32 * 64 + 32) * 4 = byte 8320, with red at
    // offset 0 and blue at offset 2.
    const uint8_t* centre = pixels.data() + (32 * 64 + 32) * 4;
    EXPECT_GT(centre[2], 150) << "the thumbnail camera sees it";
    EXPECT_EQ(centre[0], 0);
}

TEST_F(WorldRendererTest, TexturedBoxTakesItsPictureFromTheImageFolder) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "textures";
    std::filesystem::create_directories(folder);
    CapturedFrame blue{2, 2, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    // The picture is on disk before the renderer is given its folder. It is looked up as Stripes,
    // without the extension.
    ASSERT_TRUE(blue.SavePng((folder / "Stripes.png").string()));
    WorldRenderer withPictures({folder});
    EXPECT_EQ(withPictures.textures().SizeOf("Stripes"), (std::pair<int, int>{2, 2}));
    EXPECT_EQ(withPictures.textures().Find("Missing"), 0u);
    // A plain white box would show red as well, so zero red at the probed point proves that the
    // picture was used.
    auto* box = AddBox("Crate", Color::white())->GetComponent<MeshRenderer>();
    box->texture = "Stripes";
    withPictures.Render(world, OffscreenContext::kWidth, OffscreenContext::kHeight);
    Pixel centre = Pixel::At(context.Capture(), 240, 400);
    EXPECT_GT(centre.b, 150);
    EXPECT_EQ(centre.r, 0);
}

TEST_F(WorldRendererTest, NoCameraClearsToBlack) {
    // This switches off the world's only camera. The box is white, so drawing it at the probed
    // point would give a red value above 0.
    camera->gameObject().SetActive(false);
    AddBox("Box", Color::white());
    renderer.Render(world, OffscreenContext::kWidth, OffscreenContext::kHeight);
    EXPECT_EQ(Pixel::At(context.Capture(), 240, 400).r, 0);
}

}  // namespace
}  // namespace vantrek
