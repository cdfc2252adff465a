/*
 * Checks how a line is cut into runs by script, direction and attribute, and how text goes between
 * UTF-8 and code points. A table of cases drives one parameterised test, which converts each line,
 * splits it and compares the runs from left to right as they stand on screen. The other tests
 * cover attributes and the edges of the conversion.
 */
#include <gtest/gtest.h>

#include "render/TextRuns.h"

namespace vantrek {
namespace {

struct ExpectedRun {
    std::string text;
    TextScript script;
    bool rightToLeft;
};

struct SplitCase {
    const char* name;
    std::string line;
    std::vector<ExpectedRun> runs;  // left to right on screen
};

class TextRunsSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TextRunsSplit, GivesRunsInScreenOrder) {
    const SplitCase& c = GetParam();
    std::vector<TextRun> runs = TextRuns::Split(TextRuns::FromUtf8(c.line));
    // The loop below indexes both lists by the same number, so a different count must stop the
    // test.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(TextRuns::ToUtf8(runs[i].text), c.runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].script, c.runs[i].script) << "run " << i;
        EXPECT_EQ(runs[i].rightToLeft, c.runs[i].rightToLeft) << "run " << i;
    }
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters and digits. In mixed lines the order shows the direction: the Arabic words around a
// Latin one change places, the last coming first.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextRunsSplit,
    ::testing::Values(
        SplitCase{"Latin", "Tap to play", {{"Tap to play", TextScript::latin, false}}},
        SplitCase{"VietnameseStaysOneRun", "Tiếng Việt", {{"Tiếng Việt", TextScript::latin, false}}},
        SplitCase{"CyrillicIsLatinFont", "Русский", {{"Русский", TextScript::latin, false}}},
        SplitCase{"Arabic", "عربى", {{"عربى", TextScript::arabic, true}}},
        // The number keeps its digit order and stands left of the Arabic word it follows.
        SplitCase{"NumberInsideArabic",
                  "النقاط 250",
                  {{"250", TextScript::arabic, false}, {"النقاط ", TextScript::arabic, true}}},
        SplitCase{"LatinWordInsideArabic",
                  "العب Vantrek الآن",
                  {{" الآن", TextScript::arabic, true},
                   {"Vantrek", TextScript::latin, false},
                   {"العب ", TextScript::arabic, true}}},
        SplitCase{"JapaneseMixesKanaAndKanji",
                  "日本語のテキスト",
                  {{"日本語", TextScript::han, false}, {"のテキスト", TextScript::kana, false}}},
        SplitCase{
            "LeadingNeutralsJoinTheFirstScript", "100 コイン", {{"100 コイン", TextScript::kana, false}}},
        SplitCase{"Korean", "한국어", {{"한국어", TextScript::hangul, false}}}),
    [](const ::testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

TEST(TextRuns, AttributesSplitRunsAndStayWithTheirCharacters) {
    std::u32string line = TextRuns::FromUtf8("ab cd");
    // One attribute for each character of "ab cd"; the space carries 0, so it stays with the first
    // run.
    std::vector<TextRun> runs = TextRuns::Split(line, {0, 0, 0, 1, 1});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(TextRuns::ToUtf8(runs[0].text), "ab ");
    EXPECT_EQ(runs[0].attribute, 0);
    EXPECT_EQ(TextRuns::ToUtf8(runs[1].text), "cd");
    EXPECT_EQ(runs[1].attribute, 1);
}

TEST(TextRuns, Utf8RoundTripsEveryPlane) {
    // Sequences of 1, 2, 2, 3 and 4 bytes: 12 bytes in all, but 5 code points.
    std::string text = "a\u00e9\u0639\u65e5\U0001F600";
    std::u32string wide = TextRuns::FromUtf8(text);
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(TextRuns::ToUtf8(wide), text);
}

TEST(TextRuns, CutOffSequenceEndsTheText) {
    // The byte e6 opens a sequence of three, of which only two are present. The unfinished
    // character is dropped and the text before it kept.
    EXPECT_EQ(TextRuns::FromUtf8("ab\xe6\x97"), U"ab");
}

}  // namespace
}  // namespace vantrek
