/*
 * Checks how colour markup in a string turns into runs of text with one colour each. The parser is
 * tested alone first, then through a label that also splits the runs at line breaks and applies
 * its own alpha.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace vantrek {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 128 / 255.0f, 0, 1};
constexpr Color kOrange{1, 165 / 255.0f, 0, 1};
constexpr Color kTeal{0, 128 / 255.0f, 128 / 255.0f, 1};

struct ParseCase {
    const char* text;
    std::vector<RichTextRun> runs;
};

TEST(RichText, ColourTagsBecomeColouredRuns) {
    // A closing tag goes back to the enclosing colour, not to the base: in the nested case "c" is
    // teal again after "b". The eight-digit form carries alpha last, so 80 gives 128 / 255.
    const ParseCase cases[] = {
        {"Plain", {{"Plain", kWhite}}},
        {"<color=green>Rate</color> and review.", {{"Rate", kGreen}, {" and review.", kWhite}}},
        {"free <color=orange>KEYS</color>.", {{"free ", kWhite}, {"KEYS", kOrange}, {".", kWhite}}},
        {"<color=#008080>a<color=#FF000080>b</color>c</color>d",
         {{"a", kTeal}, {"b", {1, 0, 0, 128 / 255.0f}}, {"c", kTeal}, {"d", kWhite}}},
        {"<color=\"green\">q</color>", {{"q", kGreen}}},
        // Same colour on both sides of a tag pair: one run.
        {"a<color=white>b</color>c", {{"abc", kWhite}}},
        {"<color=green></color>", {}},
        // Not a colour tag: kept as written.
        {"<b>bold</b>", {{"<b>bold</b>", kWhite}}},
        {"<color=mauve>x</color>", {{"<color=mauve>x</color>", kWhite}}},
        {"<color=#12345>x", {{"<color=#12345>x", kWhite}}},
        {"2 < 3 </color>", {{"2 < 3 </color>", kWhite}}},
        {"<color=green>open", {{"open", kGreen}}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, kWhite), c.runs) << c.text;
}

TEST(RichText, TagColoursKeepTheLabelsFade) {
    // The tag replaces red, green and blue, but the base alpha of 0.5 stays, so a faded label
    // fades its tagged words too.
    auto runs = RichText::Parse("a<color=green>b</color>", {0.2f, 0.2f, 0.2f, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].color, (Color{0, 128 / 255.0f, 0, 0.5f}));
}

TEST(RichText, LabelsSplitColouredRunsIntoLines) {
    Text label;
    // The first break falls inside the green tag, so "Max" and "Male" both stay green. The doubled
    // break leaves an empty third line, which makes four.
    label.text = "Name: <color=green>Max\nMale</color>\n\n14 years old";
    label.alpha = 0.5f;
    auto lines = label.Lines();
    const Color white{1, 1, 1, 0.5f}, green{0, 128 / 255.0f, 0, 0.5f};
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<RichTextRun>{{"Name: ", white}, {"Max", green}}));
    EXPECT_EQ(lines[1], (std::vector<RichTextRun>{{"Male", green}}));
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3], (std::vector<RichTextRun>{{"14 years old", white}}));

    label.richText = false;
    label.text = "<color=green>raw</color>";
    EXPECT_EQ(label.Lines()[0][0].text, "<color=green>raw</color>");
    EXPECT_EQ(RichText::PlainText("You <color=#ff0000>lose</color>!"), "You lose!");
}

}  // namespace
}  // namespace vantrek
