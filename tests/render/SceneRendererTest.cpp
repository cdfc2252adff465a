/*
 * Draws small scenes into a hidden window and checks the colour of a few pixels in the picture
 * read back. Each test fills the shared frame with items, light, fog or bend settings, calls
 * Render, and looks mostly at the centre, (240, 400) on the 480 x 800 screen. The fixture starts
 * with a camera at z = -10 looking along +z and with full white ambient light, so a box at the
 * origin is 10 units away and shows its own colour unless a test changes the light. The frame
 * keeps its content between renders, which lets a test change one setting and compare.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <tuple>

#include "render/SceneRenderer.h"
#include "tests/render/OffscreenContext.h"

namespace vantrek {
namespace {

class SceneRendererTest : public ::testing::Test {
  protected:
    SceneRendererTest() {
        frame.view.view = ViewSetup::EyeMatrix({0, 0, -10}, Quaternion::identity());
        frame.view.position = {0, 0, -10};
        frame.view.clearColor = Color::black();
        frame.light.ambient = Color::white();  // flat shading keeps expected colours exact
        frame.light.color = Color::black();
    }

    void AddBox(Vector3 position, Vector3 scale, Color color) {
        // The last value, 0, stands where a texture id can go; the side-by-side test puts a real
        // GL texture there.
        frame.items.push_back(
            {Matrix4x4::TRS(position, Quaternion::identity(), scale), MeshShape::box, color, 0});
    }

    // Draws the frame as it stands and reads it back at once, so a test can call this again after
    // changing a setting.
    CapturedFrame Render() {
        renderer.Draw(frame, OffscreenContext::kWidth, OffscreenContext::kHeight);
        return context.Capture();
    }

    // Declared first, so the window and its GL context exist before the renderer is constructed
    // and are destroyed after it.
    OffscreenContext context;
    SceneRenderer renderer;
    RenderFrame frame;
};

TEST_F(SceneRendererTest, BoxAheadOfTheCameraCoversTheCentre) {
    AddBox({0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    CapturedFrame image = Render();
    // Half of 480 and half of 800: the camera looks straight at the origin, so the box must cover
    // this pixel.
    Pixel centre = Pixel::At(image, 240, 400);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(Pixel::At(image, 5, 5).r, 0) << "the clear colour stays around the box";
}

TEST_F(SceneRendererTest, NearBoxHidesFarBoxWhateverTheOrder) {
    AddBox({0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    // This box is centred 5 units from the camera and the red one 10 units, so blue must win at
    // the centre.
    AddBox({0, 0, -5}, {1, 1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(Pixel::At(Render(), 240, 400).b, 255);
}

TEST_F(SceneRendererTest, SeeThroughThingsShowWhatIsBehindThemWhateverTheOrder) {
    AddBox({0, 0, -5}, {1, 1, 1}, {1, 0, 0, 0.5f});  // listed first, nearer, half transparent
    AddBox({0, 0, 0}, {2, 2, 2}, {0, 0, 1, 1});
    Pixel centre = Pixel::At(Render(), 240, 400);
    // Red at half opacity over blue gives 0.5 x 255 = 127.5 in both channels. This needs the
    // opaque box drawn first although it is listed second, because the blend can only mix with
    // what is already on the screen.
    EXPECT_NEAR(centre.r, 128, 3);
    EXPECT_NEAR(centre.b, 128, 3);
}

TEST_F(SceneRendererTest, EveryShapeShowsItsOutsideToTheCamera) {
    // Culling with the wrong winding would leave the centre black for some shape.
    for (MeshShape shape : {MeshShape::box, MeshShape::cylinder, MeshShape::sphere, MeshShape::wedge}) {
        // Assigning replaces the item of the previous round, so a shape that fails to show cannot
        // be covered up by the one before it.
        frame.items = {
            {Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 30, 0), {3, 3, 3}), shape, {0, 1, 0, 1}, 0}};
        EXPECT_EQ(Pixel::At(Render(), 240, 400).g, 255) << "shape " << static_cast<int>(shape);
    }
}

TEST_F(SceneRendererTest, PlaneIsSeenFromAbove) {
    // From 5 units up and tilted down 30 degrees, the central ray meets the ground after 5 / tan
    // 30 = 8.66 units forward, at about z = -1.34, well inside the stretched plane.
    frame.view.view = ViewSetup::EyeMatrix({0, 5, -10}, Quaternion::Euler(30, 0, 0));
    frame.view.position = {0, 5, -10};
    frame.items = {
        {Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {20, 1, 40}), MeshShape::plane, {1, 1, 0, 1}, 0}};
    Pixel centre = Pixel::At(Render(), 240, 400);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 255);
}

TEST_F(SceneRendererTest, SkyGradientRunsFromBottomToTop) {
    frame.view.skyGradient = true;
    frame.view.skyTop = {0, 0, 1, 1};
    frame.view.skyBottom = {1, 0, 0, 1};
    CapturedFrame image = Render();
    // Captures start with the top row, so y = 2 is near the top of the screen and y = 797 near the
    // bottom, whose last row is 799. The bounds of 10 and 245 allow for these rows not being the
    // very ends of the gradient.
    Pixel top = Pixel::At(image, 240, 2), bottom = Pixel::At(image, 240, 797);
    EXPECT_GT(top.b, 245);
    EXPECT_LT(top.r, 10);
    EXPECT_GT(bottom.r, 245);
    EXPECT_LT(bottom.b, 10);
}

TEST_F(SceneRendererTest, LightDarkensFacesTurnedAway) {
    frame.light.ambient = {0.2f, 0.2f, 0.2f, 1};
    frame.light.color = Color::white();
    AddBox({0, 0, 0}, {2, 2, 2}, Color::white());
    frame.light.direction = {0, 0, 1};  // shining along the view: the near face is lit
    int lit = Pixel::At(Render(), 240, 400).r;
    // Only the light is reversed; the box stays in the frame, so the change in brightness comes
    // from the direction alone.
    frame.light.direction = {0, 0, -1};
    int unlit = Pixel::At(Render(), 240, 400).r;
    EXPECT_GT(lit, 250);
    // A face turned away gets the ambient part alone: 0.2 x 255 = 51.
    EXPECT_NEAR(unlit, 51, 2);
}

TEST_F(SceneRendererTest, TurnedAndStretchedThingsAreLitByTheWayTheirFacesPoint) {
    // The near face of a long bar turned 30 degrees: a light shining straight at that face lights it
    // fully, which a normal turned the wrong way (or left at the length the stretch gives it) does not.
    frame.light.ambient = {0.2f, 0.2f, 0.2f, 1};
    // Ambient 0.2 plus a full 0.5 from the light makes 0.7, or about 178 of 255. Staying below
    // white matters: a sum cut off at 255 would hide a face lit too strongly.
    frame.light.color = {0.5f, 0.5f, 0.5f, 1};
    Quaternion turn = Quaternion::Euler(0, 30, 0);
    // The light gets the same turn as the bar, so it runs exactly against the normal of the near
    // face.
    frame.light.direction = turn * Vector3::forward();
    frame.items.push_back({Matrix4x4::TRS({0, 0, 0}, turn, {6, 2, 2}), MeshShape::box, Color::white(), 0});
    EXPECT_NEAR(Pixel::At(Render(), 240, 400).r, 178, 2);
}

TEST_F(SceneRendererTest, FlatAndTexturedThingsSideBySideKeepTheirOwnLooks) {
    unsigned blue = 0;
    glGenTextures(1, &blue);
    glBindTexture(GL_TEXTURE_2D, blue);
    const uint8_t pixel[4] = {0, 0, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // A texture's default minifying filter expects mipmaps. With only level 0 uploaded the texture
    // would be incomplete, so the filters must be set before drawing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Flat, textured, flat again: drawing them together must not lend one the other's texture.
    AddBox({-1.5f, 0, 0}, {1, 2, 2}, {1, 0, 0, 1});
    frame.items.push_back(
        {Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {1, 2, 2}), MeshShape::box, Color::white(), blue});
    AddBox({1.5f, 0, 0}, {1, 2, 2}, {0, 1, 0, 1});
    CapturedFrame image = Render();
    // The id may be deleted only now, after Render has drawn with it and the pixels have been read
    // back.
    glDeleteTextures(1, &blue);
    // The outer boxes stand 1.5 units to either side of the middle one, and 115 pixels from the
    // centre column lands on them.
    Pixel left = Pixel::At(image, 240 - 115, 400), middle = Pixel::At(image, 240, 400);
    Pixel right = Pixel::At(image, 240 + 115, 400);
    EXPECT_EQ(std::make_tuple(left.r, left.g, left.b), std::make_tuple(255, 0, 0));
    EXPECT_EQ(std::make_tuple(middle.r, middle.g, middle.b), std::make_tuple(0, 0, 255));
    EXPECT_EQ(std::make_tuple(right.r, right.g, right.b), std::make_tuple(0, 255, 0));
}

TEST_F(SceneRendererTest, FogFadesDistantThingsToTheFogColour) {
    frame.fog = {true, {0, 1, 0, 1}, 5, 20};
    // The box is 50 units from the camera, far past the fog's upper distance of 20, so none of its
    // red may be left.
    AddBox({0, 0, 40}, {10, 10, 1}, {1, 0, 0, 1});
    Pixel far = Pixel::At(Render(), 240, 400);
    EXPECT_EQ(far.g, 255);
    EXPECT_EQ(far.r, 0);
}

TEST_F(SceneRendererTest, BendMovesThingsAheadButNotThingsAtTheCamera) {
    // A thin pole far ahead leaves the centre column when the world bends sideways.
    AddBox({0, 0, 90}, {1, 50, 1}, {1, 1, 1, 1});
    // The unbent picture comes first to prove that the pole covers the centre; otherwise the black
    // pixel after bending would prove nothing.
    EXPECT_EQ(Pixel::At(Render(), 240, 400).r, 255);
    frame.bend.horizontalBend = 1;
    EXPECT_EQ(Pixel::At(Render(), 240, 400).r, 0);
    frame.bend.horizontalBias = 100;  // bending starts beyond the pole
    EXPECT_EQ(Pixel::At(Render(), 240, 400).r, 255);
}

TEST_F(SceneRendererTest, CaptureSurvivesAPngRoundTrip) {
    AddBox({0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    CapturedFrame image = Render();
    std::string path = ::testing::TempDir() + "capture.png";
    // Without the file there is nothing to load, so a failed save ends the test here.
    ASSERT_TRUE(image.SavePng(path));
    CapturedFrame back = CapturedFrame::LoadImage(path);
    EXPECT_EQ(back.width, image.width);
    EXPECT_EQ(back.height, image.height);
    // PNG is lossless, so every byte must match, alpha included.
    EXPECT_EQ(back.rgba, image.rgba);
}

}  // namespace
}  // namespace vantrek
