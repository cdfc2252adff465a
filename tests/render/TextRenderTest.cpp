/*
 * Checks text at two levels: the layout, by measuring lines and looking at where runs are placed,
 * and the pixels, by drawing blocks in white or in colours on black and reading them back. Block
 * makes the input with a fixed font family, and Draw sends blocks through the painter and the
 * batch. The font library and the glyph atlas are shared by every drawing within one test. Tests
 * that count lines gather the different y values of the placed runs, as runs on one line share
 * their y.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <set>

#include "render/TextPainter.h"
#include "tests/render/OffscreenContext.h"

namespace vantrek {
namespace {

class TextRenderTest : public ::testing::Test {
  protected:
    // With the default width of 0 a line is not wrapped; the line break test relies on this to get
    // exactly two lines.
    TextBlock Block(const std::string& text, int size = 32, float width = 0, float height = 0) {
        TextBlock block;
        block.text = TextRuns::FromUtf8(text);
        block.family = "Noto Sans";
        block.pixelSize = size;
        block.width = width;
        block.height = height;
        return block;
    }

    CapturedFrame Draw(const std::vector<std::pair<TextBlock, Vector2>>& blocks,
                       const TextPaint& paint = {}) {
        // Clearing to black first means that only text lights pixels, and nothing remains from an
        // earlier Draw in the same test.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        batch.Begin(OffscreenContext::kWidth, OffscreenContext::kHeight);
        for (const auto& [block, at] : blocks)
            painter.Draw(batch, block, at.x, at.y, paint);
        batch.End();
        return context.Capture();
    }

    // Lit pixels inside a rectangle of a capture (text is white on black).
    static std::vector<uint8_t> Region(const CapturedFrame& f, int x0, int y0, int w, int h) {
        // Red alone is enough for white text. The rectangle must lie inside the capture, because
        // the pixel lookup does not check its bounds.
        std::vector<uint8_t> out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                out.push_back(static_cast<uint8_t>(Pixel::At(f, x, y).r));
        return out;
    }

    // Members are built in this order: the GL context comes before whatever may need it, and the
    // fonts and atlas before the painter that is constructed from them.
    OffscreenContext context;
    FontLibrary fonts;
    TextAtlas atlas;
    UiBatch batch;
    TextPainter painter{fonts, atlas};
};

TEST_F(TextRenderTest, ArabicLettersJoin) {
    // Joined letters take their narrow connected forms; unshaped ones stand apart at full width.
    TextBlock block = Block("");
    float single = painter.layout().MeasureLine(block, U"\u0628", {});
    float joined = painter.layout().MeasureLine(block, U"\u0628\u0628\u0628\u0628", {});
    EXPECT_GT(single, 0);
    // Four joined letters must take less than 80 percent of four single ones: if one is 20 wide,
    // the four must stay under 64.
    EXPECT_LT(joined, 4 * single * 0.8f);
}

TEST_F(TextRenderTest, BracketsInArabicComeFromAFaceThatHasThem) {
    // The Arabic face has no brackets: the run is cut around them, its pieces stand right to left, and
    // every piece is drawn by a face that has all of its characters.
    const TextRun run{U"\u0628(\u0628)", TextScript::arabic, true, 0};
    std::vector<TextRun> pieces = fonts.Pieces(run, "Noto Sans", "", 32);
    std::vector<std::u32string> texts;
    for (const TextRun& piece : pieces) {
        texts.push_back(piece.text);
        EXPECT_TRUE(piece.rightToLeft);
        TTF_Font* font = fonts.FontFor(piece, "Noto Sans", "", 32);
        for (char32_t c : piece.text)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) << static_cast<int>(c);
    }
    // The text reads letter, opening bracket, letter, closing bracket. From left to right on
    // screen that is reversed, so the closing bracket comes first.
    EXPECT_EQ(texts, (std::vector<std::u32string>{U")", U"\u0628", U"(", U"\u0628"}));
    const TextRun covered{U"\u0628\u0628 \u0628", TextScript::arabic, true, 0};
    EXPECT_EQ(fonts.Pieces(covered, "Noto Sans", "", 32).size(), 1u) << "a run its face covers stays whole";
}

TEST_F(TextRenderTest, JapaneseAndChineseGetTheirOwnGlyphForms) {
    TextBlock japanese = Block("\u76f4\u9aa8", 96);  // characters whose forms differ between the two
    japanese.cjkLanguage = "ja";
    TextBlock chinese = japanese;
    chinese.cjkLanguage = "zh-cn";
    CapturedFrame image = Draw({{japanese, {0, 0}}, {chinese, {0, 300}}});
    EXPECT_NE(Region(image, 0, 0, 240, 140), Region(image, 0, 300, 240, 140));
    // The same language at both heights must give equal regions. This proves that the difference
    // above comes from the language and not from the 300 pixel shift.
    CapturedFrame same = Draw({{japanese, {0, 0}}, {japanese, {0, 300}}});
    EXPECT_EQ(Region(same, 0, 0, 240, 140), Region(same, 0, 300, 240, 140));
}

TEST_F(TextRenderTest, LongTextWrapsInsideItsRect) {
    TextBlock block =
        Block("While running, you will see different items on your way. Pick them up.", 24, 200);
    const LaidOutText& laid = painter.layout().Layout(block);
    std::set<float> lines;
    for (const PlacedRun& run : laid.runs) {
        lines.insert(run.y);
        // The right edge of each run must stay within the 200 pixel width; the extra half pixel
        // allows for rounding.
        EXPECT_LE(run.x + static_cast<float>(run.entry.width), 200.5f);
    }
    EXPECT_GE(lines.size(), 3u);
}

TEST_F(TextRenderTest, JapaneseWrapsBetweenCharacters) {
    // The sentence has no spaces, so lines can break only between characters. Its 24 characters of
    // about 24 pixels need some 576 pixels, nearly four times the width of 150.
    TextBlock block = Block("走っている間、さまざまなアイテムが表示されます。", 24, 150);
    block.cjkLanguage = "ja";
    std::set<float> lines;
    for (const PlacedRun& run : painter.layout().Layout(block).runs)
        lines.insert(run.y);
    EXPECT_GE(lines.size(), 3u);
}

TEST_F(TextRenderTest, LineBreaksStartNewLines) {
    std::set<float> lines;
    for (const PlacedRun& run : painter.layout().Layout(Block("COMPETITOR\n(Need to reset)")).runs)
        lines.insert(run.y);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(TextRenderTest, AlignmentPlacesTheLineInItsRect) {
    TextBlock block = Block("PLAY", 32, 400, 100);
    block.horizontal = TextAlign::middle;
    // A copy, so the values stay valid when Layout is called again below.
    const PlacedRun middle = painter.layout().Layout(block).runs.at(0);
    // The middle of the run must fall on half of the 400 pixel width.
    EXPECT_NEAR(middle.x + static_cast<float>(middle.entry.width) / 2, 200, 1);
    block.horizontal = TextAlign::end;
    block.vertical = TextAlign::end;
    const PlacedRun end = painter.layout().Layout(block).runs.at(0);
    EXPECT_NEAR(end.x + static_cast<float>(end.entry.width), 400, 1);
    // At the top the line would start near 0; moved to the end of a 100 pixel rectangle, it starts
    // much lower.
    EXPECT_GT(end.y, 40);
}

TEST_F(TextRenderTest, GradientShadesFromTopToBottom) {
    TextPaint paint;
    paint.gradient = true;
    paint.gradientTop = {1, 0, 0, 1};
    paint.gradientBottom = {0, 0, 1, 1};
    TextBlock block = Block("\u2588\u2588\u2588", 80, 400, 120);  // full blocks: solid glyphs
    CapturedFrame image = Draw({{block, {0, 0}}}, paint);
    int topRed = 0, bottomBlue = 0;
    for (int y = 0; y < 120; ++y) {
        Pixel p = Pixel::At(image, 40, y);
        // Dark rows above and below the glyph are skipped. The first lit row sets topRed, while
        // bottomBlue is overwritten by each lit row and so ends with the last one.
        if (p.r + p.b < 200) continue;
        if (topRed == 0) topRed = p.r - p.b;
        bottomBlue = p.b - p.r;
    }
    EXPECT_GT(topRed, 0);
    EXPECT_GT(bottomBlue, 0);
}

TEST_F(TextRenderTest, RichTextColoursFollowTheirCharacters) {
    TextPaint paint;
    paint.colours = {Color::white(), {0, 1, 0, 1}};
    TextBlock block = Block("\u2588\u2588", 60);
    // One entry for each character, an index into the paint's colours: the first block is white,
    // the second green. The change of index also splits the line into two runs.
    block.attributes = {0, 1};
    CapturedFrame image = Draw({{block, {0, 0}}}, paint);
    // The block was drawn at (0, 0), so positions in the layout are also screen positions, and the
    // middle of each run can be sampled directly.
    const LaidOutText& laid = painter.layout().Layout(block);
    ASSERT_EQ(laid.runs.size(), 2u);
    int y = static_cast<int>(laid.runs[1].y) + laid.runs[1].entry.height / 2;
    Pixel first = Pixel::At(image, static_cast<int>(laid.runs[0].x) + laid.runs[0].entry.width / 2, y);
    Pixel second = Pixel::At(image, static_cast<int>(laid.runs[1].x) + laid.runs[1].entry.width / 2, y);
    EXPECT_GT(first.r, 200);
    EXPECT_LT(second.r, 50);
    EXPECT_GT(second.g, 200);
}

}  // namespace
}  // namespace vantrek
