#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/TextCatalogues.h"
#include "tests/localisation/texts/TextChecks.h"

namespace vantrek::test {
namespace {

// Cased: Latin or Cyrillic letters, with upper and lower case. Own: a script of its own without case,
// which shares no letter with English, so a text of ASCII alone there is English left in.
enum class Script { cased, own };

// A translation by its language index.
struct TranslationTable {
    std::size_t language;
    Script script;

    std::string_view Name() const { return TextCatalogues()[language].language; }
};

void PrintTo(const TranslationTable& table, std::ostream* out) {
    *out << table.Name();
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
    {1, Script::cased},   // Russian
    {2, Script::cased},   // French
    {3, Script::cased},   // German
    {4, Script::cased},   // Spanish
    {5, Script::cased},   // Portuguese
    {6, Script::own},     // Arabic
    {7, Script::own},     // Japanese
    {8, Script::own},     // Korean
    {9, Script::own},     // Chinese
    {10, Script::cased},  // Vietnamese
});

std::vector<TranslationTable> TablesIn(Script script) {
    std::vector<TranslationTable> tables;
    std::copy_if(kTranslationTables.begin(), kTranslationTables.end(), std::back_inserter(tables),
                 [script](const TranslationTable& table) { return table.script == script; });
    return tables;
}

std::string TableName(const testing::TestParamInfo<TranslationTable>& table) {
    return std::string(table.param.Name());
}

class TranslationTablesTest : public testing::TestWithParam<TranslationTable> {
  protected:
    const CatalogueTexts& Table() const { return CatalogueOf(GetParam().language); }

    std::string Source() const {
        const std::filesystem::path po = std::filesystem::path(VANTREK_CONTENT_DIR) / "texts" /
                                         (std::string(TextCatalogues()[GetParam().language].name) + ".po");
        std::ifstream in(po);
        EXPECT_TRUE(in) << po;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

class CasedTablesTest : public TranslationTablesTest {};

class OwnScriptTablesTest : public TranslationTablesTest {};

TEST_P(TranslationTablesTest, HasTheKeysOfEnglish) {
    // An entry left untranslated or marked fuzzy is not compiled, so it counts as missing.
    const std::set<std::string_view> keys = KeysOf(Table());
    const std::set<std::string_view> englishKeys = KeysOf(CatalogueOf(0));
    EXPECT_EQ(KeysLacking(englishKeys, keys), std::vector<std::string_view>{}) << "missing";
    EXPECT_EQ(KeysLacking(keys, englishKeys), std::vector<std::string_view>{}) << "not in English";
}

TEST_P(TranslationTablesTest, HasNoFuzzyEntry) {
    // A fuzzy entry is a guess waiting for its translator's review; the build leaves it out.
    EXPECT_EQ(FuzzyKeys(Source()), std::vector<std::string>{});
}

TEST_P(TranslationTablesTest, HasNoEmptyText) {
    for (const auto& [key, text] : Table())
        EXPECT_FALSE(text.empty()) << key;
}

TEST_P(TranslationTablesTest, KeepsTheColourTagsOfEnglish) {
    // Entry by entry, halves included: a tag moved from one half of a composite key to the other would
    // colour the live value differently.
    for (const auto& [key, text] : Table())
        EXPECT_EQ(ColourTags(text), ColourTags(EnglishText(key))) << key << ": " << text;
}

TEST_P(TranslationTablesTest, ColourTagsAreWellFormedAndBalanced) {
    for (const auto& [key, text] : ShownTexts(Table()))
        EXPECT_EQ(ColourTagFault(text), "") << key << ": " << text;
}

TEST_P(TranslationTablesTest, KeepsTheNumbersOfEnglish) {
    for (const auto& [key, text] : Table())
        EXPECT_EQ(DigitRuns(text), DigitRuns(EnglishText(key))) << key << ": " << text;
}

TEST_P(TranslationTablesTest, KeepsTheLineBreaksOfEnglish) {
    // Cards and two-line hints are laid out line by line, so a lost or extra break shifts them.
    for (const auto& [key, text] : Table())
        EXPECT_EQ(LineBreaks(text), LineBreaks(EnglishText(key))) << key;
}

TEST_P(TranslationTablesTest, WritesTheProductNamesInLatinLettersAsEnglishDoes) {
    for (const auto& [key, text] : Table()) {
        const std::string_view english = EnglishText(key);
        for (std::string_view name : kProductNames) {
            if (ContainsIgnoringCase(english, name)) {
                EXPECT_TRUE(ContainsIgnoringCase(text, name)) << key << ": " << text;
            }
            if (english.find(name) != std::string_view::npos) {
                EXPECT_NE(text.find(name), std::string::npos) << key << ": " << text;
            }
        }
    }
}

TEST_P(TranslationTablesTest, WinCountTitleHasOneMarkForTheNumber) {
    // Every "?" of this title is replaced by the number of wins, so a question mark of the
    // translation itself would be replaced as well.
    const auto entry = Table().find("playWinXTimes");
    ASSERT_NE(entry, Table().end());
    EXPECT_EQ(std::count(entry->second.begin(), entry->second.end(), '?'), 1) << entry->second;
}

TEST_P(CasedTablesTest, UpperCaseLabelsStayUpperCase) {
    for (const auto& [key, text] : Table()) {
        if (IsUpperCaseLabel(EnglishText(key))) {
            EXPECT_TRUE(IsUpperCaseLabel(text)) << key << ": " << text;
        }
    }
}

TEST_P(OwnScriptTablesTest, LeavesOnlyProductNamesInEnglish) {
    for (const auto& [key, text] : Table()) {
        if (kProductNames.contains(EnglishText(key))) continue;
        EXPECT_TRUE(HasNonAsciiCharacter(text)) << key << ": " << text;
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

TEST(FuzzyKeysTest, NamesTheEntriesMarkedFuzzy) {
    const std::string_view po =
        "#, fuzzy\nmsgid \"\"\nmsgstr \"header\"\n\n"
        "#. a note\n#, fuzzy, c-format\nmsgctxt \"menuOn\"\nmsgid \"On\"\nmsgstr \"An\"\n\n"
        "msgctxt \"menuOff\"\nmsgid \"Off\"\nmsgstr \"Aus\"\n\n"
        "#, no-c-format\nmsgctxt \"menuLow\"\nmsgid \"Low\"\nmsgstr \"Niedrig\"\n";
    EXPECT_EQ(FuzzyKeys(po), std::vector<std::string>{"menuOn"});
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
