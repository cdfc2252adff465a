/*
 * Draws hand-built RenderFrames off screen and reads pixels back to check blending, depth, world
 * bending, height fog, glow and the sky dome. A test fills the fixture's frame, draws it and
 * compares colours; the frame keeps its contents between draws, so a test that compares two
 * pictures changes or clears just the part it is about. With white ambient light and a black light
 * colour, a box shows its own colour, which makes the expected values easy to work out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/SceneRenderer.h"
#include "tests/render/OffscreenContext.h"

namespace vantrek {
namespace {

// Frames built by hand: a camera at z = -10 looking along +z at a black background.
class EffectsRendererTest : public ::testing::Test {
  protected:
    EffectsRendererTest() {
        frame.view.view = ViewSetup::EyeMatrix({0, 0, -10}, Quaternion::identity());
        // The eye's place is held both in the matrix and here, so a test that moves the camera
        // must set both.
        frame.view.position = {0, 0, -10};
        frame.view.clearColor = Color::black();
        frame.light.ambient = Color::white();
        frame.light.color = Color::black();
    }

    // A camera-facing square of soft dot (or flat, with a texture of one white pixel) at `centre`.
    void AddSprite(Vector3 centre, float size, Color color, SpriteBlend blend) {
        // Sprites with the same blend share one batch, and a new batch is added only for a blend
        // not yet in the frame. The pointer is looked up afresh on each call because emplace_back
        // may move the batches. Each sprite adds four corners, going round from the lower left.
        SpriteBatch* batch = nullptr;
        for (SpriteBatch& b : frame.sprites)
            if (b.blend == blend) batch = &b;
        if (!batch) batch = &frame.sprites.emplace_back(SpriteBatch{blend, 0, {}});
        float h = size / 2;
        batch->corners.push_back({centre + Vector3{-h, -h, 0}, 0, 0, color});
        batch->corners.push_back({centre + Vector3{h, -h, 0}, 1, 0, color});
        batch->corners.push_back({centre + Vector3{h, h, 0}, 1, 1, color});
        batch->corners.push_back({centre + Vector3{-h, h, 0}, 0, 1, color});
    }

    void AddBox(Vector3 position, Vector3 scale, Color color, bool emissive = false) {
        frame.items.push_back(
            {Matrix4x4::TRS(position, Quaternion::identity(), scale), MeshShape::box, color, 0, emissive});
    }

    // Draws the frame again on every call, so changes made since the last call show in the result.
    Pixel Centre() {
        renderer.Draw(frame, OffscreenContext::kWidth, OffscreenContext::kHeight);
        return Pixel::At(context.Capture(), 240, 400);
    }

    OffscreenContext context;
    SceneRenderer renderer;
    RenderFrame frame;
};

TEST_F(EffectsRendererTest, AddedLightBrightensWhatIsBehindAndAlphaCoversIt) {
    AddBox({0, 0, 10}, {20, 20, 1}, {0.2f, 0.2f, 0.2f, 1});
    AddSprite({0, 0, 0}, 4, {0.5f, 0, 0, 1}, SpriteBlend::additive);
    Pixel added = Centre();
    // The box gives 0.2 * 255 = 51 and the sprite adds 0.5 * 255, about 128, to red alone. With
    // alpha blending at full opacity the sprite replaces the box instead, leaving red 128 and
    // green 0.
    EXPECT_NEAR(added.r, 51 + 128, 3);
    EXPECT_NEAR(added.g, 51, 3);
    frame.sprites.clear();
    AddSprite({0, 0, 0}, 4, {0.5f, 0, 0, 1}, SpriteBlend::alpha);
    Pixel covered = Centre();
    EXPECT_NEAR(covered.r, 128, 3);
    EXPECT_NEAR(covered.g, 0, 3);
}

TEST_F(EffectsRendererTest, SoftDotFadesTowardsItsRim) {
    AddSprite({0, 0, 0}, 4, Color::white(), SpriteBlend::alpha);
    renderer.Draw(frame, OffscreenContext::kWidth, OffscreenContext::kHeight);
    CapturedFrame image = context.Capture();
    int middle = Pixel::At(image, 240, 400).r;
    // 4 units at 10 units' distance cover about 277 pixels of the 800-pixel height.
    int nearRim = Pixel::At(image, 240 + 120, 400).r;
    // The square reaches about 138 pixels from the middle on each axis, so this point is inside
    // it, but about 184 pixels out along the diagonal and therefore beyond the round dot.
    int corner = Pixel::At(image, 240 + 130, 400 + 130).r;
    EXPECT_GT(middle, 250);
    EXPECT_LT(nearRim, 40);
    EXPECT_EQ(corner, 0);
}

TEST_F(EffectsRendererTest, SpritesHideBehindSolidThings) {
    // The box's front is at z -2.5, nearer the camera than the sprite at z 2. Additive white would
    // raise red if the depth test let it through.
    AddBox({0, 0, -2}, {4, 4, 1}, {0, 0, 1, 1});
    AddSprite({0, 0, 2}, 4, Color::white(), SpriteBlend::additive);
    Pixel centre = Centre();
    EXPECT_EQ(centre.r, 0);
    EXPECT_EQ(centre.b, 255);
}

TEST_F(EffectsRendererTest, SpritesBendWithTheWorld) {
    // At 100 units' distance the 6 units cover only about 42 pixels, so the bend need shift the
    // sprite by little more than 21 pixels to clear the centre.
    AddSprite({0, 0, 90}, 6, Color::white(), SpriteBlend::alpha);
    EXPECT_GT(Centre().r, 200);
    frame.bend.horizontalBend = 1;
    EXPECT_EQ(Centre().r, 0);
}

TEST_F(EffectsRendererTest, HeightFogCoversLowFarThingsAndLeavesHighOnes) {
    frame.heightFog = {true, {0, 1, 0, 1}, 5, 20, 0, 10, 1};
    AddBox({0, -2, 40}, {30, 4, 1}, {1, 0, 0, 1});  // low: its top is at y 0
    Pixel low = Centre();
    frame.items.clear();
    // The camera rises by 30 together with the box, so both boxes are 50 units ahead in the middle
    // of the picture and only their height differs.
    frame.view.view = ViewSetup::EyeMatrix({0, 30, -10}, Quaternion::identity());
    frame.view.position = {0, 30, -10};
    AddBox({0, 30, 40}, {30, 4, 1}, {1, 0, 0, 1});  // as far, but above the fog's top
    Pixel high = Centre();
    EXPECT_EQ(low.g, 255);
    EXPECT_EQ(low.r, 0);
    EXPECT_EQ(high.r, 255);
    EXPECT_EQ(high.g, 0);
}

TEST_F(EffectsRendererTest, GlowingThingsIgnoreTheLight) {
    frame.light.ambient = Color::black();
    AddBox({0, 0, 0}, {2, 2, 2}, {0, 1, 0, 1}, true);
    EXPECT_EQ(Centre().g, 255);
    // The same box without the flag turns black, which shows that its colour did not come from the
    // light.
    frame.items.back().emissive = false;
    EXPECT_EQ(Centre().g, 0);
}

TEST_F(EffectsRendererTest, SkyDomeShowsACloudWhereItsPuffPoints) {
    // Both sky colours are blue and the cloud is white, so the red channel tells cloud from clear
    // sky.
    frame.sky = {true, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {{0, 0, 1, 0.99f}}};
    Pixel cloud = Centre();
    EXPECT_GT(cloud.r, 200);
    frame.sky.puffs = {{0, 0, -1, 0.99f}};  // turned half way round: behind the camera
    Pixel clear = Centre();
    EXPECT_LT(clear.r, 5);
    EXPECT_GT(clear.b, 250);
}

TEST_F(EffectsRendererTest, ACloudOverTheCornerOfSkyTilesShowsWholeOnEverySide) {
    // The dome is shaded in tiles, each given only the puffs that reach it. A puff centred where four
    // tiles meet must be solid in all four.
    float x = -1 + 2.0f / SceneRenderer::kSkyColumns, y = -1 + 2.0f * 3 / SceneRenderer::kSkyRows;
    // Half the view's height one unit ahead, for a vertical angle of 60 degrees. It must agree
    // with the renderer's projection, or the puff misses the tile corner.
    float halfHeight = std::tan(30 * 3.14159265f / 180);
    float halfWidth = halfHeight * OffscreenContext::kWidth / OffscreenContext::kHeight;
    // The direction from the eye through the screen point (x, y), each running from -1 to 1.
    Vector3 middle = Vector3{x * halfWidth, y * halfHeight, 1}.normalized();
    frame.sky = {true, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {{middle.x, middle.y, middle.z, 0.996f}}};
    renderer.Draw(frame, OffscreenContext::kWidth, OffscreenContext::kHeight);
    CapturedFrame image = context.Capture();
    int cornerX = static_cast<int>((x + 1) / 2 * OffscreenContext::kWidth);
    // Captured rows count from the top while y grows upwards, hence 1 - y.
    int cornerY = static_cast<int>((1 - y) / 2 * OffscreenContext::kHeight);
    // Steps of 12 pixels both ways along each axis put one probe in each of the four tiles.
    for (int dx : {-12, 12})
        for (int dy : {-12, 12})
            EXPECT_GT(Pixel::At(image, cornerX + dx, cornerY + dy).r, 200) << dx << ", " << dy;
    EXPECT_LT(Pixel::At(image, 400, 100).r, 5) << "clear sky away from the puff";
}

}  // namespace
}  // namespace vantrek
