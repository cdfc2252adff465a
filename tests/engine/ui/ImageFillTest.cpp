/*
 * Checks the polygon that a partly filled image is drawn with, and the rectangle a sprite gets
 * when its aspect is kept. FillFan is called directly on an Image with no canvas or world around
 * it. Its result is judged in two ways: FanArea tells how much is shown and FanCovers tells which
 * part, so a fill of the right size on the wrong side still fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"

namespace vantrek {
namespace {

// Area of a triangle fan (hub first).
float FanArea(const std::vector<Vector2>& fan) {
    // Adds up the triangles between the hub and neighbouring rim points. The absolute value makes
    // the winding irrelevant, and a fan with fewer than three points has no triangle and gives 0.
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// True when the point lies in at least one triangle of the fan. An empty fan covers nothing, which
// the negative amount relies on.
bool FanCovers(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            // The cross product: its sign tells on which side of the line from u to v the point w
            // lies.
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        // Mixed signs mean outside. A zero counts for neither side, so points on an edge are
        // covered; probe points are best kept off the edges.
        if (!(negative && positive)) return true;
    }
    return false;
}

// An area of 10000 makes the expected area simply the clamped amount times 10000.
const ScreenRect kSquare{0, 0, 100, 100};

// One fill setting with its expected area, and probe points that must or must not be covered.
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    std::vector<Vector2> inside, outside;
};

TEST(ImageFill, FillAmountShowsThatShareOfTheImage) {
    // Amounts beyond the range are held to it: 1.7 fills everything and -0.2 nothing. An eighth of
    // a turn from the bottom ends exactly at the lower left corner, a triangle of 50 x 50 / 2 =
    // 1250. Origin 0 is left, bottom or bottom for the three methods, and 2 is the top for the
    // radial one.
    const FillCase cases[] = {
        {FillMethod::horizontal, 0, true, 0.3f, 3000, {{10, 50}}, {{40, 50}}},
        {FillMethod::horizontal, 1, true, 0.3f, 3000, {{90, 50}}, {{60, 50}}},
        {FillMethod::vertical, 0, true, 0.5f, 5000, {{50, 20}}, {{50, 70}}},
        {FillMethod::horizontal, 0, true, 1.7f, 10000, {{99, 99}}, {}},
        {FillMethod::horizontal, 0, true, -0.2f, 0, {}, {{50, 50}}},
        // A pie from the bottom, clockwise on screen: first the lower-left quarter.
        {FillMethod::radial360, 0, true, 0.25f, 2500, {{25, 25}}, {{75, 25}, {25, 75}}},
        {FillMethod::radial360, 0, false, 0.25f, 2500, {{75, 25}}, {{25, 25}}},
        {FillMethod::radial360, 2, true, 0.5f, 5000, {{75, 50}}, {{25, 50}}},
        {FillMethod::radial360, 0, true, 0.125f, 1250, {{40, 10}}, {{60, 10}, {10, 40}}},
        {FillMethod::radial360, 0, true, 0.75f, 7500, {{25, 25}, {75, 75}}, {{75, 25}}},
        {FillMethod::radial360, 3, true, 1, 10000, {{1, 1}, {99, 99}}, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                     " amount " + std::to_string(c.amount));
        Image image;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        auto fan = image.FillFan(kSquare);
        EXPECT_NEAR(FanArea(fan), c.area, 0.5f);
        for (Vector2 p : c.inside)
            EXPECT_TRUE(FanCovers(fan, p)) << p.x << "," << p.y;
        for (Vector2 p : c.outside)
            EXPECT_FALSE(FanCovers(fan, p)) << p.x << "," << p.y;
    }
}

TEST(ImageFill, RadialFillOfAWideImageSweepsItsCorners) {
    Image image;
    image.fillMethod = FillMethod::radial360;
    image.fillAmount = 0.5f;
    auto fan = image.FillFan({0, 0, 200, 100});
    // Half a turn from the bottom clockwise: the whole left half of the rectangle.
    EXPECT_NEAR(FanArea(fan), 10000, 0.5f);
    // A corner far from the centre must be included, and a point just right of the centre line
    // must not.
    EXPECT_TRUE(FanCovers(fan, {5, 95}));
    EXPECT_FALSE(FanCovers(fan, {105, 50}));
}

TEST(ImageFill, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    // The smaller ratio decides and the result is centred: the square sprite becomes 100 x 100
    // with 50 free on either side. The 50 x 100 sprite doubles to 100 x 200 with 50 free above and
    // below. A sprite of zero width has no aspect, so the rectangle comes back unchanged.
    EXPECT_EQ(Image::FitAspect({0, 0, 200, 100}, 64, 64), (ScreenRect{50, 0, 150, 100}));
    EXPECT_EQ(Image::FitAspect({0, 0, 100, 300}, 50, 100), (ScreenRect{0, 50, 100, 250}));
    EXPECT_EQ(Image::FitAspect({0, 0, 100, 300}, 0, 100), (ScreenRect{0, 0, 100, 300}));
}

}  // namespace
}  // namespace vantrek
