#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageTexts.h"
#include "tests/localisation/texts/TextChecks.h"

namespace vantrek::test {
namespace {

// Cased: Latin or Cyrillic letters, with upper and lower case. Own: a script of its own without case,
// which shares no letter with English, so a text of ASCII alone there is English left in.
enum class Script { cased, own };

struct TranslationTable {
    const char* name;
    std::span<const LanguageText> (*texts)();
    Script script;
};

void PrintTo(const TranslationTable& table, std::ostream* out) {
    *out << table.name;
}

// The product names every language writes in Latin letters, in capitals wherever English does; an entry
// that is only one stays as is.
const std::set<std::string_view> kProductNames = {"HOVERBOARD", "HOVERBIKE"};

// Whether `text` holds `word`, with ASCII letters compared regardless of case.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

const auto kTranslationTables = std::to_array<TranslationTable>({
    {"Russian", TextsRussian, Script::cased},
    {"French", TextsFrench, Script::cased},
    {"German", TextsGerman, Script::cased},
    {"Spanish", TextsSpanish, Script::cased},
    {"Portuguese", TextsPortuguese, Script::cased},
    {"Arabic", TextsArabic, Script::own},
    {"Japanese", TextsJapanese, Script::own},
    {"Korean", TextsKorean, Script::own},
    {"Chinese", TextsChinese, Script::own},
    {"Vietnamese", TextsVietnamese, Script::cased},
});

std::vector<TranslationTable> TablesIn(Script script) {
    std::vector<TranslationTable> tables;
    std::copy_if(kTranslationTables.begin(), kTranslationTables.end(), std::back_inserter(tables),
                 [script](const TranslationTable& table) { return table.script == script; });
    return tables;
}

std::string TableName(const testing::TestParamInfo<TranslationTable>& table) {
    return table.param.name;
}

class TranslationTablesTest : public testing::TestWithParam<TranslationTable> {
  protected:
    std::span<const LanguageText> Table() const { return GetParam().texts(); }
};

class CasedTablesTest : public TranslationTablesTest {};

class OwnScriptTablesTest : public TranslationTablesTest {};

TEST_P(TranslationTablesTest, HasTheKeysOfEnglish) {
    const std::set<std::string_view> keys = KeysOf(Table());
    const std::set<std::string_view> englishKeys = KeysOf(TextsEnglish());
    EXPECT_EQ(KeysLacking(englishKeys, keys), std::vector<std::string_view>{}) << "missing";
    EXPECT_EQ(KeysLacking(keys, englishKeys), std::vector<std::string_view>{}) << "not in English";
}

TEST_P(TranslationTablesTest, HasNoDuplicateKey) {
    std::set<std::string_view> seen;
    for (const LanguageText& entry : Table())
        EXPECT_TRUE(seen.insert(entry.key).second) << entry.key;
}

TEST_P(TranslationTablesTest, HasNoEmptyText) {
    for (const LanguageText& entry : Table())
        EXPECT_FALSE(entry.text.empty()) << entry.key;
}

TEST_P(TranslationTablesTest, KeepsTheColourTagsOfEnglish) {
    // Entry by entry, halves included: a tag moved from one half of a composite key to the other would
    // colour the live value differently.
    for (const LanguageText& entry : Table())
        EXPECT_EQ(ColourTags(entry.text), ColourTags(EnglishText(entry.key)))
            << entry.key << ": " << entry.text;
}

TEST_P(TranslationTablesTest, ColourTagsAreWellFormedAndBalanced) {
    for (const auto& [key, text] : ShownTexts(Table()))
        EXPECT_EQ(ColourTagFault(text), "") << key << ": " << text;
}

TEST_P(TranslationTablesTest, KeepsTheNumbersOfEnglish) {
    for (const LanguageText& entry : Table())
        EXPECT_EQ(DigitRuns(entry.text), DigitRuns(EnglishText(entry.key)))
            << entry.key << ": " << entry.text;
}

TEST_P(TranslationTablesTest, KeepsTheLineBreaksOfEnglish) {
    // Cards and two-line hints are laid out line by line, so a lost or extra break shifts them.
    for (const LanguageText& entry : Table())
        EXPECT_EQ(LineBreaks(entry.text), LineBreaks(EnglishText(entry.key))) << entry.key;
}

TEST_P(TranslationTablesTest, WritesTheProductNamesInLatinLettersAsEnglishDoes) {
    for (const LanguageText& entry : Table()) {
        const std::string_view english = EnglishText(entry.key);
        for (std::string_view name : kProductNames) {
            if (ContainsIgnoringCase(english, name)) {
                EXPECT_TRUE(ContainsIgnoringCase(entry.text, name)) << entry.key << ": " << entry.text;
            }
            if (english.find(name) != std::string_view::npos) {
                EXPECT_NE(entry.text.find(name), std::string_view::npos) << entry.key << ": " << entry.text;
            }
        }
    }
}

TEST_P(TranslationTablesTest, WinCountTitleHasOneMarkForTheNumber) {
    // Every "?" of this title is replaced by the number of wins, so a question mark of the
    // translation itself would be replaced as well.
    const auto entry = std::find_if(Table().begin(), Table().end(),
                                    [](const LanguageText& text) { return text.key == "playWinXTimes"; });
    ASSERT_NE(entry, Table().end());
    EXPECT_EQ(std::count(entry->text.begin(), entry->text.end(), '?'), 1) << entry->text;
}

TEST_P(CasedTablesTest, UpperCaseLabelsStayUpperCase) {
    for (const LanguageText& entry : Table()) {
        if (IsUpperCaseLabel(EnglishText(entry.key))) {
            EXPECT_TRUE(IsUpperCaseLabel(entry.text)) << entry.key << ": " << entry.text;
        }
    }
}

TEST_P(OwnScriptTablesTest, LeavesOnlyProductNamesInEnglish) {
    for (const LanguageText& entry : Table()) {
        if (kProductNames.contains(EnglishText(entry.key))) continue;
        EXPECT_TRUE(HasNonAsciiCharacter(entry.text)) << entry.key << ": " << entry.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTablesTest, testing::ValuesIn(kTranslationTables), TableName);
INSTANTIATE_TEST_SUITE_P(Languages, CasedTablesTest, testing::ValuesIn(TablesIn(Script::cased)), TableName);
INSTANTIATE_TEST_SUITE_P(Languages, OwnScriptTablesTest, testing::ValuesIn(TablesIn(Script::own)), TableName);

TEST(ColourTagFaultTest, FindsTheFaultsOfBrokenMarkup) {
    EXPECT_EQ(ColourTagFault("<color=green>a</color> <color=#FF00aa>b</color>"), "");
    EXPECT_EQ(ColourTagFault("<color=green>a"), "<color> left open");
    EXPECT_EQ(ColourTagFault("a</color>"), "</color> without <color>");
    EXPECT_EQ(ColourTagFault("<color=#12345>a</color>"), "malformed tag <color=#12345>");
    EXPECT_EQ(ColourTagFault("<colour=green>a</color>"), "malformed tag <colour=green>");
    EXPECT_EQ(ColourTagFault("<color=green a"), "unterminated tag");
}

TEST(IsUpperCaseLabelTest, ReadsTheCaseOfTheGamesLetters) {
    EXPECT_TRUE(IsUpperCaseLabel("2X MULTIPLIER"));
    EXPECT_TRUE(IsUpperCaseLabel("ÉCHANGER"));
    EXPECT_TRUE(IsUpperCaseLabel("НАСТРОЙКИ"));
    EXPECT_TRUE(IsUpperCaseLabel("ĐĂNG NHẬP"));
    EXPECT_FALSE(IsUpperCaseLabel("Settings"));
    EXPECT_FALSE(IsUpperCaseLabel("MIT ß"));
    EXPECT_FALSE(IsUpperCaseLabel("НАСТРОЙКи"));
    EXPECT_FALSE(IsUpperCaseLabel("CHIA Sẻ"));
    EXPECT_FALSE(IsUpperCaseLabel("ĐĂNG NHẬp"));
    EXPECT_FALSE(IsUpperCaseLabel("đĂNG"));
    EXPECT_FALSE(IsUpperCaseLabel("12 345"));
}

}  // namespace
}  // namespace vantrek::test
