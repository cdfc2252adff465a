#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageTexts.h"
#include "tests/support/LanguageKeys.h"

namespace vantrek {
namespace {

struct LanguageTable {
    const char* name;
    std::span<const LanguageText> (*texts)();
};

void PrintTo(const LanguageTable& table, std::ostream* out) {
    *out << table.name;
}

std::string TableName(const testing::TestParamInfo<LanguageTable>& table) {
    return table.param.name;
}

// Texts whose English has line breaks, with their count; every other text is a single line.
// The cards are laid out line by line beside the model, so a lost or extra break shifts them.
const std::map<std::string_view, long> kLineBreaks = {
    {"heroInfoHero.0", 6},       {"heroInfoHero.1", 6},       {"heroInfoHero.2", 6},
    {"heroInfoHero.3", 6},       {"heroInfoHero.4", 4},       {"heroInfoHero.5", 4},
    {"heroInfoHero.6", 4},       {"heroInfoHoverboard.0", 3}, {"heroInfoHoverboard.1", 3},
    {"heroInfoHoverboard.2", 3}, {"heroInfoHoverboard.3", 3}, {"heroInfoHoverboard.4", 3},
    {"heroInfoHoverboard.5", 3}, {"heroInfoHoverboard.6", 3}, {"heroInfoHoverboard.7", 3},
    {"heroInfoHoverboard.8", 3}, {"heroInfoHoverboard.9", 3}, {"menuCompititor", 1},
    {"playUseHoverboard", 1},    {"playUseHoverbike", 1},     {"playBeginMove", 1},
};

// Labels that are only a product name, which every language writes the same way.
const std::set<std::string_view> kProductNames = {"heroHoverboard", "shopHoverboard", "shopHoverbike",
                                                  "otherNameItemBonus.2"};

// The texts as the player sees them: the halves of a composite key joined into one text, since a
// colour tag may open before the live value and close after it.
std::map<std::string, std::string> ShownTexts(std::span<const LanguageText> table) {
    std::map<std::string, std::string> shown;
    for (const LanguageText& entry : table) {
        std::string_view key = entry.key;
        if (key.ends_with(".prefix")) key.remove_suffix(std::string_view(".prefix").size());
        if (key.ends_with(".suffix")) key.remove_suffix(std::string_view(".suffix").size());
        shown[std::string(key)] += entry.text;
    }
    return shown;
}

bool IsColourValue(std::string_view value) {
    if (value.starts_with('#')) {
        return value.size() == 7 &&
               value.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    }
    return !value.empty() && value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// Empty when every "<color=...>" is well formed and closed by a later "</color>", else the fault.
std::string ColourTagFault(std::string_view text) {
    int open = 0;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start)) {
        const std::size_t end = text.find('>', start);
        if (end == std::string_view::npos) return "unterminated tag";
        const std::string_view tag = text.substr(start, end - start + 1);
        if (tag == "</color>") {
            if (--open < 0) return "</color> without <color>";
        } else if (tag.starts_with("<color=") && IsColourValue(tag.substr(7, tag.size() - 8))) {
            ++open;
        } else {
            return "malformed tag " + std::string(tag);
        }
        start = end;
    }
    return open == 0 ? "" : "<color> left open";
}

bool HasNonAsciiCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

class TranslatedTablesTest : public testing::TestWithParam<LanguageTable> {
  protected:
    std::span<const LanguageText> Table() const { return GetParam().texts(); }
};

// The languages written without Latin letters: there a text made of ASCII alone is an English copy.
class OwnScriptTablesTest : public TranslatedTablesTest {};

TEST(LanguageKeysTest, ListsEveryKeyOnce) {
    const std::set<std::string_view> unique(kLanguageKeys.begin(), kLanguageKeys.end());
    EXPECT_EQ(unique.size(), kLanguageKeys.size());
    EXPECT_EQ(kLanguageKeys.size(), 125u + 7u + 10u + 5u + 5u + 4u);
}

TEST_P(TranslatedTablesTest, HoldsExactlyTheGameKeysInTableOrder) {
    std::vector<std::string_view> keys;
    for (const LanguageText& entry : Table())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, std::vector<std::string_view>(kLanguageKeys.begin(), kLanguageKeys.end()));
}

TEST_P(TranslatedTablesTest, HasNoDuplicateKey) {
    std::set<std::string_view> seen;
    for (const LanguageText& entry : Table())
        EXPECT_TRUE(seen.insert(entry.key).second) << entry.key;
}

TEST_P(TranslatedTablesTest, HasNoEmptyText) {
    for (const LanguageText& entry : Table())
        EXPECT_FALSE(entry.text.empty()) << entry.key;
}

TEST_P(TranslatedTablesTest, ColourTagsAreWellFormedAndBalanced) {
    for (const auto& [key, text] : ShownTexts(Table()))
        EXPECT_EQ(ColourTagFault(text), "") << key << ": " << text;
}

TEST_P(TranslatedTablesTest, KeepsTheLineBreaksOfEnglish) {
    for (const LanguageText& entry : Table()) {
        const auto breaks = kLineBreaks.find(entry.key);
        EXPECT_EQ(std::count(entry.text.begin(), entry.text.end(), '\n'),
                  breaks == kLineBreaks.end() ? 0 : breaks->second)
            << entry.key;
    }
}

TEST_P(TranslatedTablesTest, WinCountTitleHasOneMarkForTheNumber) {
    // Every "?" of this title is replaced by the number of wins, so a question mark of the
    // translation itself would be replaced as well.
    const auto entry = std::find_if(Table().begin(), Table().end(),
                                    [](const LanguageText& text) { return text.key == "playWinXTimes"; });
    ASSERT_NE(entry, Table().end());
    EXPECT_EQ(std::count(entry->text.begin(), entry->text.end(), '?'), 1) << entry->text;
}

TEST_P(OwnScriptTablesTest, TranslateEverythingButProductNames) {
    for (const LanguageText& entry : Table()) {
        if (kProductNames.contains(entry.key)) continue;
        EXPECT_TRUE(HasNonAsciiCharacter(entry.text)) << entry.key << ": " << entry.text;
    }
}

TEST(ColourTagFaultTest, FindsTheFaultsOfBrokenMarkup) {
    EXPECT_EQ(ColourTagFault("<color=green>a</color> <color=#FF00aa>b</color>"), "");
    EXPECT_EQ(ColourTagFault("<color=green>a"), "<color> left open");
    EXPECT_EQ(ColourTagFault("a</color>"), "</color> without <color>");
    EXPECT_EQ(ColourTagFault("<color=#12345>a</color>"), "malformed tag <color=#12345>");
    EXPECT_EQ(ColourTagFault("<colour=green>a</color>"), "malformed tag <colour=green>");
    EXPECT_EQ(ColourTagFault("<color=green a"), "unterminated tag");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedTablesTest,
    testing::Values(LanguageTable{"Portuguese", TextsPortuguese}, LanguageTable{"Arabic", TextsArabic},
                    LanguageTable{"Japanese", TextsJapanese}, LanguageTable{"Korean", TextsKorean},
                    LanguageTable{"Chinese", TextsChinese}, LanguageTable{"Vietnamese", TextsVietnamese}),
    TableName);

INSTANTIATE_TEST_SUITE_P(Languages, OwnScriptTablesTest,
                         testing::Values(LanguageTable{"Arabic", TextsArabic},
                                         LanguageTable{"Japanese", TextsJapanese},
                                         LanguageTable{"Korean", TextsKorean},
                                         LanguageTable{"Chinese", TextsChinese}),
                         TableName);

}  // namespace
}  // namespace vantrek
