#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace vantrek {

// A stretch of label text in one colour.
struct RichTextRun {
    std::string text;
    Color color;
    bool operator==(const RichTextRun&) const = default;
};

// The colour markup of labels: <color=green>, <color=#RRGGBB>, <color=#RRGGBBAA> and </color>,
// nested. A tag's colour replaces the label's red, green and blue and multiplies its alpha, so
// a fading label fades its coloured words too. Anything that is not a well-formed colour tag
// (another tag, an unknown colour name, a </color> with nothing open) stays in the text as it
// is written, which is how a typo in a text table shows up on screen instead of vanishing.
class RichText {
  public:
    static std::vector<RichTextRun> Parse(std::string_view text, Color baseColor);
    // Runs split at "\n" (the line breaks themselves dropped); an empty line has no runs.
    static std::vector<std::vector<RichTextRun>> SplitLines(const std::vector<RichTextRun>& runs);
    // The text without its colour tags.
    static std::string PlainText(std::string_view text);
    // Colour names as labels know them ("green", "orange", ...), or a "#RRGGBB[AA]" value.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace vantrek
