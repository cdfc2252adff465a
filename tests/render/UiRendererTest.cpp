/*
 * Builds small canvases in a world, renders them and checks pixels inside and outside the expected
 * shapes. Element and Panel place rectangles in reference pixels from the bottom left, Render
 * draws the world and reads the screen back, and At turns a reference point into a pixel of the
 * capture. Most tests probe on both sides of an edge, so a shape that is too large fails as surely
 * as one that is missing. The later tests deal with pictures made in memory and with views from a
 * second camera, where it matters which way is up.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/web/Sprite.h"
#include "engine/web/Texture.h"
#include "render/WorldRenderer.h"
#include "tests/render/OffscreenContext.h"

namespace vantrek {
namespace {

// A canvas laid out for a 240 x 400 reference screen on the 480 x 800 test screen: every
// reference pixel is two screen pixels.
class UiRendererTest : public ::testing::Test {
  protected:
    UiRendererTest() {
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // 480 / 240 and 800 / 400 both give 2, so the scale is the same whichever side the scaler
        // goes by.
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {240, 400};
    }

    // A rectangle of `size` reference pixels whose bottom-left corner sits at `at`.
    GameObject* Element(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent ? parent : canvas);
        auto* rect = o->AddComponent<RectTransform>();
        // Anchors and pivot all sit in the bottom-left corner, so the position is simply the
        // distance from the parent's corner to this one's, and the size does not depend on the
        // parent.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = size;
        rect->anchoredPosition = at;
        return o;
    }

    Image* Panel(const std::string& name, Vector2 at, Vector2 size, Color color,
                 GameObject* parent = nullptr) {
        auto* image = Element(name, at, size, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    CapturedFrame Render() {
        renderer.Render(world, OffscreenContext::kWidth, OffscreenContext::kHeight);
        return context.Capture();
    }

    // Screen pixel of a reference point (y up) in a capture (top row first).
    static Pixel At(const CapturedFrame& f, float x, float y) {
        // Reference y runs upwards while capture rows run downwards. The point (70, 45) becomes
        // column 140 and row 800 - 1 - 90 = 709.
        return Pixel::At(f, static_cast<int>(x * 2), OffscreenContext::kHeight - 1 - static_cast<int>(y * 2));
    }

    // First, so the GL context is there before the renderer is built and is still there when it is
    // destroyed.
    OffscreenContext context;
    World world;
    WorldRenderer renderer;
    GameObject* canvas = nullptr;
};

TEST_F(UiRendererTest, ImageCoversItsScaledRectangle) {
    Panel("Panel", {20, 20}, {100, 50}, {1, 0, 0, 1});
    CapturedFrame f = Render();
    // The panel spans 20 to 120 across and 20 to 70 up. The first three probes lie in it, two of
    // them one pixel from opposite corners; the last two lie 5 beyond its right and top edges.
    EXPECT_EQ(At(f, 70, 45).r, 255);
    EXPECT_EQ(At(f, 21, 21).r, 255);
    EXPECT_EQ(At(f, 119, 69).r, 255);
    EXPECT_EQ(At(f, 125, 45).r, 0);
    EXPECT_EQ(At(f, 70, 75).r, 0);
}

TEST_F(UiRendererTest, HorizontalFillShowsPartOfTheImage) {
    Image* bar = Panel("Bar", {0, 100}, {200, 20}, {0, 1, 0, 1});
    // A quarter of 200 is 50, so the bar must end between the probes at 40 and 60.
    bar->fillAmount = 0.25f;
    CapturedFrame f = Render();
    EXPECT_EQ(At(f, 40, 110).g, 255);
    EXPECT_EQ(At(f, 60, 110).g, 0);
}

TEST_F(UiRendererTest, RadialFillLeavesTheRestOfThePieOut) {
    Image* pie = Panel("Pie", {50, 50}, {100, 100}, {0, 0, 1, 1});
    pie->fillMethod = FillMethod::radial360;
    pie->fillAmount = 0.5f;
    pie->fillOrigin = 2;  // from the top, clockwise: the right half
    CapturedFrame f = Render();
    // The pie's centre is at x = 100; the probes stand 30 to its right and 30 to its left.
    EXPECT_EQ(At(f, 130, 100).b, 255);
    EXPECT_EQ(At(f, 70, 100).b, 0);
}

TEST_F(UiRendererTest, LaterSiblingsLieOnTop) {
    Panel("Under", {0, 0}, {100, 100}, {1, 0, 0, 1});
    Panel("Over", {50, 50}, {100, 100}, {0, 0, 1, 1});
    // The panels share the square from 50 to 100 both ways, and (75, 75) is its middle.
    Pixel overlap = At(Render(), 75, 75);
    EXPECT_EQ(overlap.b, 255);
    EXPECT_EQ(overlap.r, 0);
}

TEST_F(UiRendererTest, MaskClipsWhatLiesOutsideIt) {
    // Fully transparent, so the viewport adds no colour and any light seen comes from the row.
    Image* viewport = Panel("Viewport", {0, 0}, {100, 100}, {0, 0, 0, 0});
    viewport->gameObject().AddComponent<RectMask2D>();
    // The row reaches from 50 to 200, but its parent's mask ends at 100, between the probes at 90
    // and 110.
    Panel("Row", {50, 50}, {150, 20}, {1, 1, 1, 1}, &viewport->gameObject());
    CapturedFrame f = Render();
    EXPECT_EQ(At(f, 90, 60).r, 255);
    EXPECT_EQ(At(f, 110, 60).r, 0);
}

TEST_F(UiRendererTest, GradientShadesAnImageFromTopToBottom) {
    Image* image = Panel("Banner", {0, 0}, {100, 100}, Color::white());
    auto* gradient = image->gameObject().AddComponent<UIGradient>();
    gradient->topColor = {1, 0, 0, 1};
    gradient->bottomColor = {0, 0, 1, 1};
    CapturedFrame f = Render();
    // 98 percent of the way up, red should be about 250, which leaves some room above the limit of
    // 240.
    EXPECT_GT(At(f, 50, 98).r, 240);
    EXPECT_GT(At(f, 50, 2).b, 240);
}

TEST_F(UiRendererTest, RawImageShowsTheLiveViewOfASecondCamera) {
    GameObject* eye = world.CreateObject("LiveCamera");
    eye->transform.localPosition = {0, 0, -10};
    auto* live = eye->AddComponent<Camera>();
    // The name ties the two sides together: the camera draws into a target called this, and the
    // raw image below shows the target of the same name.
    live->targetTexture = "LiveView";
    live->backgroundColor = {0, 1, 0, 1};
    auto* raw = Element("View", {10, 10}, {80, 80})->AddComponent<RawImage>();
    raw->texture = "LiveView";
    // Nothing stands before the camera, so its green background must fill the view.
    EXPECT_EQ(At(Render(), 50, 50).g, 255);
}

// Red in the lower half (row 0 is the bottom, as pictures made at run time keep them), blue above.
std::shared_ptr<Texture> RedUnderBlue() {
    auto picture = std::make_shared<Texture>(2, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 2; ++x)
            picture->SetPixel(x, y, y < 4 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    return picture;
}

TEST_F(UiRendererTest, PictureMadeAtRunTimeKeepsItsTopUp) {
    auto* image = Panel("Avatar", {0, 0}, {100, 100}, Color::white());
    // The rectangle covers the whole 2 x 8 picture, so its blue half must end up above the middle
    // of the panel.
    image->SetSprite(Sprite::Create(RedUnderBlue(), {0, 0, 2, 8}, {0.5f, 0.5f}));
    CapturedFrame f = Render();
    EXPECT_GT(At(f, 50, 90).b, 200);
    EXPECT_GT(At(f, 50, 10).r, 200);
}

TEST_F(UiRendererTest, RawImageShowsThePartItsUvRectNames) {
    auto* raw = Element("Live", {0, 0}, {100, 100})->AddComponent<RawImage>();
    raw->picture = RedUnderBlue();
    // The lower edge now shows v = 0.5 and the upper edge v = 1. A point 10 percent up reads v =
    // 0.55, which falls in row 4 of 8, the first blue one; without the rectangle it would be red.
    raw->uvRect = {0, 0.5f, 1, 0.5f};  // the upper half only
    CapturedFrame f = Render();
    EXPECT_GT(At(f, 50, 10).b, 200);
    EXPECT_LT(At(f, 50, 10).r, 50);
}

TEST_F(UiRendererTest, LiveViewOfASecondCameraIsUpright) {
    GameObject* eye = world.CreateObject("LiveCamera");
    eye->transform.localPosition = {0, 0, -10};
    auto* live = eye->AddComponent<Camera>();
    live->targetTexture = "LiveView";
    live->backgroundColor = Color::black();
    GameObject* box = world.CreateObject("HighBox");
    box->transform.localPosition = {0, 3, 0};  // in the upper part of the camera's view
    box->transform.localScale = {20, 2, 1};
    box->AddComponent<MeshRenderer>()->color = {0, 1, 0, 1};
    auto* raw = Element("View", {0, 0}, {100, 100})->AddComponent<RawImage>();
    raw->texture = "LiveView";
    Render();  // the first frame makes the target
    CapturedFrame f = Render();
    // The probes at 70 and 30 lie equally far from the middle of the view, so a view shown upside
    // down would swap them and fail both checks.
    EXPECT_GT(At(f, 50, 70).g, 100);
    EXPECT_LT(At(f, 50, 30).g, 50);
}

TEST_F(UiRendererTest, LabelsGrowWithTheCanvas) {
    auto* label = Element("Label", {0, 200}, {240, 100})->AddComponent<Text>();
    label->text = "\u2588";  // a full block: its lit height is the font's full height
    label->font = "Noto Sans";
    label->fontSize = 30;
    CapturedFrame f = Render();
    // Counts the lit rows in screen column 10, just inside the label's left edge, where the block
    // is expected to stand. Text that missed the canvas scale would light about half as many rows
    // and fall below the limit of 50.
    int lit = 0;
    for (int y = 0; y < OffscreenContext::kHeight; ++y)
        lit += Pixel::At(f, 10, y).r > 128;
    // 30 reference pixels on a canvas scaled twice: the block stands about 60 screen pixels tall.
    EXPECT_GT(lit, 50);
    EXPECT_LT(lit, 90);
}

}  // namespace
}  // namespace vantrek
