#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrek {

// The writing systems that need a font of their own. Latin covers Cyrillic and Vietnamese too
// (one Noto face has them all); digits, spaces and punctuation take the script of their neighbours.
enum class TextScript { latin, arabic, han, kana, hangul };

// A stretch of one line with one script, one direction and one attribute (a rich-text colour),
// in the order it appears on screen from left to right.
struct TextRun {
    std::u32string text;  // in logical order; a right-to-left run is shaped right to left
    TextScript script = TextScript::latin;
    bool rightToLeft = false;
    int attribute = 0;
};

// Splits lines into runs. SDL_ttf shapes one run at a time with one font and does no bidi
// reordering, so a number inside Arabic text must become its own left-to-right run placed by
// the bidi levels of the whole line.
class TextRuns {
  public:
    // `attributes` holds one entry per character of `line` (or is empty: all 0).
    static std::vector<TextRun> Split(std::u32string_view line, const std::vector<int>& attributes = {});
    static TextScript ScriptOf(char32_t c);
    // Characters that belong to no script of their own.
    static bool IsNeutral(char32_t c);
    static std::u32string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u32string_view text);
};

}  // namespace vantrek
