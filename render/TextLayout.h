#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "render/FontLibrary.h"
#include "render/TextAtlas.h"

namespace vantrek {

enum class TextAlign { start, middle, end };

// What a label asks to be drawn, in screen pixels. Each character carries an attribute (the
// index of its rich-text colour span), which stays with it through wrapping and reordering.
struct TextBlock {
    std::u32string text;
    std::vector<int> attributes;  // one per character, or empty for all 0
    std::string family;
    std::string cjkLanguage;  // which face Han characters take: "ja", "ko", "zh-cn"
    int pixelSize = 24;
    float width = 0;  // the rect; 0 width means no wrapping
    float height = 0;
    TextAlign horizontal = TextAlign::start;
    TextAlign vertical = TextAlign::start;
    bool wrap = true;
    float lineSpacing = 1;
};

// One shaped run placed inside the block's rect (origin at its top-left corner, y downwards).
struct PlacedRun {
    AtlasEntry entry;
    float x = 0, y = 0;
    int attribute = 0;
};

struct LaidOutText {
    std::vector<PlacedRun> runs;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines, at the block's line spacing
    float top = 0;     // where the first line stands below the rect's top
    float lineHeight = 0;
    int generation = -1;  // of the atlas these entries belong to
};

// Breaks a block into lines (at "\n", and at spaces or between CJK characters when the rect is
// too narrow), splits each line into runs by script and direction, shapes them through the atlas
// and places them by alignment. Results are cached, as labels rarely change between frames.
class TextLayout {
  public:
    static constexpr size_t kMaxCached = 4096;

    TextLayout(FontLibrary& fonts, TextAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

    const LaidOutText& Layout(const TextBlock& block);
    // Width of one line without wrapping, in pixels.
    float MeasureLine(const TextBlock& block, std::u32string_view line, const std::vector<int>& attributes);

  private:
    struct Line {
        size_t begin, end;
    };
    LaidOutText Build(const TextBlock& block);
    std::vector<Line> BreakParagraph(const TextBlock& block, size_t begin, size_t end);
    std::vector<int> AttributesOf(const TextBlock& block, size_t begin, size_t end) const;
    // The line's runs left to right, each cut so that one face draws every piece.
    std::vector<TextRun> DrawnRuns(const TextBlock& block, std::u32string_view line,
                                   const std::vector<int>& attributes, const std::string& language);
    // Returns the line's width.
    float PlaceLine(const TextBlock& block, const Line& line, float top, LaidOutText& out);
    static std::string CacheKey(const TextBlock& block);

    FontLibrary& fonts_;
    TextAtlas& atlas_;
    std::unordered_map<std::string, LaidOutText> cache_;
};

}  // namespace vantrek
