/*
 * Turns a block of text into positioned runs that can be drawn from the atlas. Layout answers from
 * a cache or calls Build, which cuts the text at newlines, lets BreakParagraph wrap each piece and
 * has PlaceLine shape and position the resulting lines. Measuring and placing both go through
 * DrawnRuns, so a line is wrapped by the same pieces it is drawn with. Cached results refer to
 * atlas entries, so they hold only while the atlas keeps the generation they were built under.
 */
#include "render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vantrek {

namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

// CJK text has no spaces: a line may break after any of its characters.
bool BreaksAfter(char32_t c) {
    if (IsSpace(c)) return true;
    TextScript s = TextRuns::ScriptOf(c);
    return s == TextScript::han || s == TextScript::kana;
}

// The room goes negative when the content is larger than the rect, and middle then overhangs both
// sides: 5 gives 2, -5 gives -3. Flooring keeps the middle offset on whole pixels.
float AlignOffset(TextAlign align, float room) {
    if (align == TextAlign::middle) return std::floor(room / 2);
    if (align == TextAlign::end) return room;
    return 0;
}

}  // namespace

// The reference points into the cache. A later call may overwrite that entry or clear them all, so
// use it before laying out another block.
const LaidOutText& TextLayout::Layout(const TextBlock& block) {
    std::string key = CacheKey(block);
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.generation == atlas_.generation()) return it->second;
    if (cache_.size() >= kMaxCached) cache_.clear();
    LaidOutText laid = Build(block);
    // Shaping may have filled the atlas and restarted it; then lay out once more on the fresh pages.
    if (laid.generation != atlas_.generation()) laid = Build(block);
    return cache_[key] = std::move(laid);
}

// Every field that Build reads has to be in the key, or two different blocks would share one
// layout. The separators keep neighbours apart: attributes 1,12 and 11,2 would otherwise both read
// 112.
std::string TextLayout::CacheKey(const TextBlock& block) {
    std::string key = TextRuns::ToUtf8(block.text);
    key.push_back('\0');
    for (int a : block.attributes)
        key += std::to_string(a) + ",";
    key += '\0' + block.family + '\0' + block.cjkLanguage + '\0' + std::to_string(block.pixelSize) + ' ' +
           std::to_string(block.width) + ' ' + std::to_string(block.height) + ' ' +
           std::to_string(static_cast<int>(block.horizontal)) +
           std::to_string(static_cast<int>(block.vertical)) + (block.wrap ? "w" : "n") +
           std::to_string(block.lineSpacing);
    return key;
}

LaidOutText TextLayout::Build(const TextBlock& block) {
    LaidOutText out;
    // Read before any shaping: if PlaceLine makes the atlas restart midway, this keeps the old
    // number and Layout sees the mismatch.
    out.generation = atlas_.generation();
    std::vector<Line> lines;
    size_t begin = 0;
    // Going one step past the last character closes the final paragraph: "ab", newline, "cd" gives
    // [0,2) and [3,5), and empty text still gives one empty line.
    for (size_t i = 0; i <= block.text.size(); ++i) {
        if (i == block.text.size() || block.text[i] == '\n') {
            std::vector<Line> paragraph = BreakParagraph(block, begin, i);
            lines.insert(lines.end(), paragraph.begin(), paragraph.end());
            begin = i + 1;
        }
    }
    TTF_Font* lineFont = fonts_.LineFont(block.family, block.pixelSize);
    // Rounded after the spacing is applied, so lines advance by whole pixels: a skip of 28 at
    // spacing 1.2 is 33.6 and becomes 34.
    float lineHeight = std::round(static_cast<float>(TTF_FontLineSkip(lineFont)) * block.lineSpacing);
    float total = lineHeight * static_cast<float>(lines.size());
    float top = AlignOffset(block.vertical, block.height - total);
    out.height = total;
    out.top = top;
    out.lineHeight = lineHeight;
    for (const Line& line : lines) {
        out.width = std::max(out.width, PlaceLine(block, line, top, out));
        top += lineHeight;
    }
    return out;
}

std::vector<int> TextLayout::AttributesOf(const TextBlock& block, size_t begin, size_t end) const {
    if (block.attributes.empty()) return {};
    return {block.attributes.begin() + static_cast<long>(begin),
            block.attributes.begin() + static_cast<long>(end)};
}

std::vector<TextRun> TextLayout::DrawnRuns(const TextBlock& block, std::u32string_view line,
                                           const std::vector<int>& attributes, const std::string& language) {
    std::vector<TextRun> drawn;
    for (const TextRun& run : TextRuns::Split(line, attributes)) {
        std::vector<TextRun> pieces = fonts_.Pieces(run, block.family, language, block.pixelSize);
        drawn.insert(drawn.end(), std::make_move_iterator(pieces.begin()),
                     std::make_move_iterator(pieces.end()));
    }
    return drawn;
}

float TextLayout::MeasureLine(const TextBlock& block, std::u32string_view line,
                              const std::vector<int>& attributes) {
    std::string language = FontLibrary::CjkLanguage(line, block.cjkLanguage);
    float width = 0;
    for (const TextRun& run : DrawnRuns(block, line, attributes, language)) {
        TTF_Font* font = fonts_.FontFor(run, block.family, language, block.pixelSize);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, TextRuns::ToUtf8(run.text).c_str(), &w, &h);
        width += static_cast<float>(w);
    }
    return width;
}

// Tries each break point in turn and keeps the furthest that fits. With room for five equally wide
// characters, "aa bb cc" has the candidates 3, 6 and 8; 8 is too wide, so the lines are [0,6) and
// [6,8).
std::vector<TextLayout::Line> TextLayout::BreakParagraph(const TextBlock& block, size_t begin, size_t end) {
    if (!block.wrap || block.width <= 0) return {{begin, end}};
    auto fits = [&](size_t from, size_t to) {
        // Trailing spaces are not counted, as PlaceLine drops them too; a word that just fits is
        // not pushed down by the space after it.
        while (to > from && IsSpace(block.text[to - 1]))
            --to;
        std::u32string_view text(block.text.data() + from, to - from);
        return MeasureLine(block, text, AttributesOf(block, from, to)) <= block.width;
    };
    std::vector<Line> lines;
    size_t start = begin, lastFit = begin;  // lastFit: end of the longest prefix that fits
    for (size_t i = begin; i < end; ++i) {
        if (i + 1 != end && !BreaksAfter(block.text[i])) continue;
        size_t candidate = i + 1;
        if (fits(start, candidate)) {
            lastFit = candidate;
            continue;
        }
        // What follows the last fit is tried again from the new start, as it may fit on a line by
        // itself.
        if (lastFit != start) {
            lines.push_back({start, lastFit});
            start = lastFit;
            if (fits(start, candidate)) {
                lastFit = candidate;
                continue;
            }
        }
        // A word wider than the rect stands on a line of its own.
        lines.push_back({start, candidate});
        start = lastFit = candidate;
    }
    // After an overlong last word start equals end and nothing is added. An empty paragraph still
    // gets its line, so blank lines keep their height.
    if (start < end || lines.empty()) lines.push_back({start, end});
    return lines;
}

// Runs are laid from x 0 first, as alignment needs the full width, and are then shifted together
// into out.
float TextLayout::PlaceLine(const TextBlock& block, const Line& line, float top, LaidOutText& out) {
    size_t end = line.end;
    while (end > line.begin && IsSpace(block.text[end - 1]))
        --end;
    std::u32string_view text(block.text.data() + line.begin, end - line.begin);
    std::vector<int> attributes = AttributesOf(block, line.begin, end);
    std::string language = FontLibrary::CjkLanguage(text, block.cjkLanguage);
    TTF_Font* lineFont = fonts_.LineFont(block.family, block.pixelSize);
    // Each run moves down by the difference in ascent: 20 for the line and 16 for the run's font
    // puts it 4 pixels lower.
    const int lineAscent = TTF_FontAscent(lineFont);
    std::vector<PlacedRun> placed;
    float x = 0;
    for (const TextRun& run : DrawnRuns(block, text, attributes, language)) {
        TTF_Font* font = fonts_.FontFor(run, block.family, language, block.pixelSize);
        const AtlasEntry& entry = atlas_.Get(font, run.rightToLeft, TextRuns::ToUtf8(run.text));
        // Runs of different fonts share the line's baseline.
        float y = top + static_cast<float>(lineAscent - TTF_FontAscent(font));
        placed.push_back({entry, x, y, run.attribute});
        x += static_cast<float>(entry.width);
    }
    float offset = block.width > 0 ? AlignOffset(block.horizontal, block.width - x) : 0;
    for (PlacedRun& p : placed) {
        p.x += offset;
        out.runs.push_back(p);
    }
    return x;
}

}  // namespace vantrek
