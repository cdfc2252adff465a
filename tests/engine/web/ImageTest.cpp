/*
 * Checks pictures in memory: decoding, encoding, pixel access and the sprites cut from them. A
 * hand-written PNG fixes which way up rows are stored without relying on the encoder, and the
 * round trips then test encoder and decoder together. Row 0 is the bottom row throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/web/Sprite.h"
#include "engine/web/Texture.h"

namespace vantrek {
namespace {

// A 1 × 2 PNG written by hand, outside our encoder: its first (top) row red, its second (bottom) row blue.
const std::vector<std::uint8_t> redOverBluePng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99,
    0x81, 0xb6, 0x27, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x44, 0x0c, 0xff, 0xff, 0x03, 0x00, 0x11, 0xf8, 0x03, 0xfd, 0x75, 0x02,
    0x2e, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A smooth picture, the kind a camera view is: JPEG keeps it close.
Texture Gradient(int width, int height) {
    Texture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red grows to the right and green upwards, so a mirrored or flipped copy differs from
            // the original. At a height of 80 the top row has green 79 / 80, about 0.99.
            picture.SetPixel(x, y, {x / float(width), y / float(height), 0.5f, 1});
        }
    }
    return picture;
}

// Averages the difference over channel bytes, so the result is on the 0 to 255 scale. Both
// textures need the same size and at least one pixel, because the first one's length drives the
// loop and the division.
double MeanDifference(const Texture& a, const Texture& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        total += std::abs(a.pixels()[i] - b.pixels()[i]);
    return total / static_cast<double>(a.pixels().size());
}

TEST(TextureTest, ThePicturesTopRowIsTheTexturesLastRow) {
    Texture picture;
    ASSERT_TRUE(picture.LoadImage(redOverBluePng));
    EXPECT_EQ(picture.width(), 1);
    EXPECT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture.GetPixel(0, 0), (Color{0, 0, 1, 1}));
}

TEST(TextureTest, JpegRoundTripOfALiveViewFrame) {
    Texture frame = Gradient(60, 80);
    std::vector<std::uint8_t> jpeg = frame.EncodeToJPG();
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xff);
    EXPECT_EQ(jpeg[1], 0xd8);

    // Starts at a different size, so the load has to replace the dimensions as well as the pixels.
    Texture received(128, 128);
    ASSERT_TRUE(received.LoadImage(jpeg));
    EXPECT_EQ(received.width(), 60);
    EXPECT_EQ(received.height(), 80);
    // JPEG is lossy, so the pictures are compared by mean difference and not byte by byte.
    EXPECT_LT(MeanDifference(frame, received), 3.0);
    // Rows must not come back upside down: the bottom-left corner stays dark in red and green.
    EXPECT_LT(received.GetPixel(0, 0).g, 0.1f);
    EXPECT_GT(received.GetPixel(0, 79).g, 0.9f);
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    Texture picture = Gradient(5, 4);
    // A fully transparent pixel that still has a colour: the exact comparison below fails if the
    // encoder or decoder clears or scales colour by alpha.
    picture.SetPixel(1, 2, {0.2f, 0.4f, 0.6f, 0.0f});
    Texture decoded;
    ASSERT_TRUE(decoded.LoadImage(picture.EncodeToPNG()));
    ASSERT_EQ(decoded.width(), 5);
    ASSERT_EQ(decoded.height(), 4);
    EXPECT_TRUE(std::ranges::equal(decoded.pixels(), picture.pixels()));
}

TEST(TextureTest, BytesThatAreNoPictureLeaveTheTextureAsItWas) {
    Texture picture = Gradient(4, 4);
    std::vector<std::uint8_t> before(picture.pixels().begin(), picture.pixels().end());
    // Begins like a real PNG and then breaks off, so it gets further into decoding than the plain
    // text does.
    std::vector<std::uint8_t> truncated(redOverBluePng.begin(), redOverBluePng.begin() + 40);
    std::vector<std::uint8_t> text{'D', 'o', 'n', 'e'};

    for (const auto& bytes : {truncated, text, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(picture.LoadImage(bytes));
        EXPECT_EQ(picture.width(), 4);
        EXPECT_TRUE(std::ranges::equal(picture.pixels(), before));
    }
}

TEST(TextureTest, ReadsOutsideClampToTheEdgeAndWritesOutsideAreDropped) {
    Texture picture = Gradient(4, 4);
    // Each axis is clamped by itself: x -3 becomes 0 and y 9 becomes 3, the last row.
    EXPECT_EQ(picture.GetPixel(-3, 9), picture.GetPixel(0, 3));
    std::vector<std::uint8_t> before(picture.pixels().begin(), picture.pixels().end());
    // One step past the right edge and one below the bottom. Blue is about half everywhere in the
    // gradient, so a black pixel written anywhere, even clamped to the edge, would show up.
    picture.SetPixel(4, 0, Color::black());
    picture.SetPixel(0, -1, Color::black());
    EXPECT_TRUE(std::ranges::equal(picture.pixels(), before));
}

TEST(SpriteTest, ARectangleReachingPastTheTextureIsCutToIt) {
    // An avatar cut as the lower-left 128 × 128 of a 256 × 256 picture, and of a 100 × 80 one.
    auto big = std::make_shared<Texture>(256, 256);
    auto small = std::make_shared<Texture>(100, 80);
    EXPECT_EQ(Sprite::Create(big, {0, 0, 128, 128}, {0, 0})->rect(), (Rect{0, 0, 128, 128}));
    EXPECT_EQ(Sprite::Create(small, {0, 0, 128, 128}, {0, 0})->rect(), (Rect{0, 0, 100, 80}));
    // In x, -10 to 10 is cut to 0 to 10; in y, 70 to 90 is cut to 70 to 80. The origin moves and
    // both sides shrink to 10.
    EXPECT_EQ(Sprite::Create(small, {-10, 70, 20, 20}, {0, 0})->rect(), (Rect{0, 70, 10, 10}));
}

TEST(SpriteTest, KeepsTextureAndPivotAndNeedsATexture) {
    auto picture = std::make_shared<Texture>(60, 80);
    auto sprite = Sprite::Create(picture, {0, 0, 60, 80}, {0.5f, 0.5f});
    EXPECT_EQ(sprite->texture(), picture);
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.5f}));
    // No scale was passed to Create, so this is the default.
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}), nullptr);
}

}  // namespace
}  // namespace vantrek
