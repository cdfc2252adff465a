#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageTexts.h"

namespace vantrek {
namespace {

struct LanguageTable {
    const char* name;
    std::span<const LanguageText> (*texts)();
};

void PrintTo(const LanguageTable& table, std::ostream* out) {
    *out << table.name;
}

// Every translation is measured against the English table, which holds the game's original wording.
class LanguageTablesTest : public testing::TestWithParam<LanguageTable> {
  protected:
    std::span<const LanguageText> Table() const { return GetParam().texts(); }

    static std::string_view English(std::string_view key) {
        static const std::map<std::string_view, std::string_view> english = [] {
            std::map<std::string_view, std::string_view> byKey;
            for (const LanguageText& entry : TextsEnglish())
                byKey.emplace(entry.key, entry.text);
            return byKey;
        }();
        const auto found = english.find(key);
        return found == english.end() ? std::string_view{} : found->second;
    }
};

// The colour markup of a text, in order: "<color=green>", "</color>", ...
std::vector<std::string_view> ColourTags(std::string_view text) {
    std::vector<std::string_view> tags;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start)) {
        const std::size_t end = text.find('>', start);
        if (end == std::string_view::npos) break;
        const std::string_view tag = text.substr(start, end - start + 1);
        if (tag.starts_with("<color=") || tag == "</color>") tags.push_back(tag);
        start = end;
    }
    return tags;
}

// The runs of digits of a text, sorted: a translation may reorder words and write "2,0" for "2.0",
// but it must not lose or change a number.
std::vector<std::string> DigitRuns(std::string_view text) {
    std::vector<std::string> runs;
    std::string run;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(run);
    std::sort(runs.begin(), runs.end());
    return runs;
}

// Decodes the UTF-8 text into code points.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// Lower-case letters of the Latin and Cyrillic scripts; the other scripts of the game have no case.
bool IsLowerCase(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x430 && c <= 0x45F);
}

bool IsUpperCase(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x400 && c <= 0x42F);
}

bool IsUpperCaseLabel(std::string_view text) {
    const std::vector<char32_t> points = CodePoints(text);
    return std::none_of(points.begin(), points.end(), IsLowerCase) &&
           std::any_of(points.begin(), points.end(), IsUpperCase);
}

bool IsCard(std::string_view key) {
    return key.starts_with("heroInfoHero.") || key.starts_with("heroInfoHoverboard.");
}

TEST_P(LanguageTablesTest, HasTheEnglishKeysInTheEnglishOrder) {
    std::vector<std::string_view> keys;
    for (const LanguageText& entry : Table())
        keys.push_back(entry.key);
    std::vector<std::string_view> englishKeys;
    for (const LanguageText& entry : TextsEnglish())
        englishKeys.push_back(entry.key);
    EXPECT_EQ(keys, englishKeys);
}

TEST_P(LanguageTablesTest, HasNoDuplicateKey) {
    std::set<std::string_view> seen;
    for (const LanguageText& entry : Table())
        EXPECT_TRUE(seen.insert(entry.key).second) << entry.key;
}

TEST_P(LanguageTablesTest, HasNoEmptyText) {
    for (const LanguageText& entry : Table())
        EXPECT_FALSE(entry.text.empty()) << entry.key;
}

TEST_P(LanguageTablesTest, KeepsTheColourTagsOfEnglish) {
    // A composite key opens a tag in its prefix and closes it in its suffix, so the tags are
    // compared entry by entry with English rather than checked for balance inside one entry.
    for (const LanguageText& entry : Table()) {
        EXPECT_EQ(ColourTags(entry.text), ColourTags(English(entry.key))) << entry.key;
    }
}

TEST_P(LanguageTablesTest, KeepsTheNumbersOfEnglish) {
    for (const LanguageText& entry : Table()) {
        EXPECT_EQ(DigitRuns(entry.text), DigitRuns(English(entry.key))) << entry.key;
    }
}

TEST_P(LanguageTablesTest, CardsKeepTheLineCountOfEnglish) {
    for (const LanguageText& entry : Table()) {
        if (!IsCard(entry.key)) continue;
        EXPECT_EQ(std::count(entry.text.begin(), entry.text.end(), '\n'),
                  std::count(English(entry.key).begin(), English(entry.key).end(), '\n'))
            << entry.key;
    }
}

TEST_P(LanguageTablesTest, UpperCaseLabelsStayUpperCase) {
    for (const LanguageText& entry : Table()) {
        if (IsUpperCaseLabel(English(entry.key))) {
            EXPECT_TRUE(IsUpperCaseLabel(entry.text)) << entry.key;
        }
    }
}

TEST_P(LanguageTablesTest, WinCountTitleHasOneMarkForTheNumber) {
    // Every "?" of this title is replaced by the number of wins, so a question mark of the
    // translation itself would be replaced as well.
    const auto entry = std::find_if(Table().begin(), Table().end(),
                                    [](const LanguageText& text) { return text.key == "playWinXTimes"; });
    ASSERT_NE(entry, Table().end());
    EXPECT_EQ(std::count(entry->text.begin(), entry->text.end(), '?'), 1) << entry->text;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTablesTest,
                         testing::Values(LanguageTable{"English", TextsEnglish},
                                         LanguageTable{"Russian", TextsRussian},
                                         LanguageTable{"French", TextsFrench},
                                         LanguageTable{"German", TextsGerman},
                                         LanguageTable{"Spanish", TextsSpanish}),
                         [](const testing::TestParamInfo<LanguageTable>& table) { return table.param.name; });

}  // namespace
}  // namespace vantrek
