/*
 * Checks that the SVG icon sources in the content folder have drawn pictures of the right size,
 * that an Image naming one really shows it, and that an environment variable adds a folder to the
 * search. The expected names and sizes are read from the sources themselves, so a new SVG is
 * tested without a change here. The two tests that use pictures create the OffscreenContext first,
 * so it also outlives the library or renderer, as locals are destroyed in reverse order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/TextureLibrary.h"
#include "render/WorldRenderer.h"
#include "tests/render/OffscreenContext.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

// The icons' sources are content/images/*.svg; the build draws each into the images folder at twice the
// size its source declares (in the layouts' reference pixels), so a phone's two pixels per reference
// pixel get a sharp picture.
struct IconSource {
    std::string name;
    int width = 0;
    int height = 0;
};

std::vector<IconSource> Sources() {
    // Matches only whole numbers in double quotes, with height straight after width; "[^>]*" keeps
    // the search inside the opening svg tag.
    const std::regex size(R"re(<svg[^>]*\swidth="(\d+)"\s+height="(\d+)")re");
    std::vector<IconSource> sources;
    for (const auto& entry : fs::directory_iterator(fs::path(VANTREK_CONTENT_DIR) / "images")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string text = test::ReadBytes(entry.path());
        std::smatch match;
        // A source whose size is not matched stays in the list as 0 by 0, so the test fails with
        // its name instead of passing over it.
        IconSource source{entry.path().stem().string()};
        if (std::regex_search(text, match, size)) {
            source.width = std::stoi(match[1]);
            source.height = std::stoi(match[2]);
        }
        sources.push_back(source);
    }
    return sources;
}

TEST(BuiltIcons, TheGameFindsEverySourceDrawnAtTwiceItsSize) {
    OffscreenContext context;
    TextureLibrary textures(TextureLibrary::GameFolders(VANTREK_CONTENT_DIR));
    const std::vector<IconSource> sources = Sources();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(sources.empty());
    for (const IconSource& source : sources) {
        ASSERT_GT(source.width, 0) << source.name << ".svg declares the size it is drawn at";
        EXPECT_NE(textures.Find(source.name), 0u) << source.name;
        EXPECT_EQ(textures.SizeOf(source.name), std::make_pair(source.width * 2, source.height * 2))
            << source.name;
    }
    EXPECT_EQ(textures.Find("IconThatNobodyDrew"), 0u);
}

TEST(BuiltIcons, AnImageNamingAnIconShowsThePictureInsteadOfAFlatSquare) {
    OffscreenContext context;
    World world;
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {240, 400};
    GameObject* button = world.CreateObject("Pause", canvas);
    auto* rect = button->AddComponent<RectTransform>();
    // Anchors and pivot in the lower left corner make the icon cover 0 to 64 on both axes, so the
    // probes below can use the icon's own coordinates.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {64, 64};
    auto* image = button->AddComponent<Image>();
    image->sprite = "GlyphPause";
    image->color = Color::white();
    WorldRenderer renderer(TextureLibrary::GameFolders(VANTREK_CONTENT_DIR));
    renderer.Render(world, OffscreenContext::kWidth, OffscreenContext::kHeight);
    const CapturedFrame frame = context.Capture();

    // The pause mark: two white bars (x 14 to 26 and 38 to 50 of 64) with a see-through gap between them.
    const auto at = [&](int x, int y) {
        // Two pixels per reference unit, and captured rows count from the top: (20, 32) reads
        // column 40, 64 rows above the last.
        return Pixel::At(frame, x * 2, OffscreenContext::kHeight - 1 - y * 2);
    };
    EXPECT_GT(at(20, 32).r, 240) << "the left bar";
    EXPECT_GT(at(44, 32).g, 240) << "the right bar";
    EXPECT_LT(at(32, 32).r, 40) << "the gap shows what lies below";
    EXPECT_LT(at(20, 2).r, 40) << "above and below the bars too";
}

TEST(BuiltIcons, AGameInstalledElsewhereIsPointedAtItsImagesByTheEnvironment) {
    test::TempDirectory installed;
    setenv("VANTREK_IMAGES_DIR", installed.path().c_str(), 1);
    const std::vector<fs::path> folders = TextureLibrary::GameFolders("/game/content");
    // The variable belongs to the whole process, so it is removed before the check and cannot
    // reach later tests.
    unsetenv("VANTREK_IMAGES_DIR");
    EXPECT_EQ(folders, (std::vector<fs::path>{"/game/content/textures", installed.path()}))
        << "the content's own textures first, then the icons";
}

}  // namespace
}  // namespace vantrek
