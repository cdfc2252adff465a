/*
 * Checks the game's text tables, where a position in a per-language list stands for the same
 * language in each table, with English at 0. The broad tests walk the registered fields of
 * AllLanguages, so a key added there is covered without being named here; TextsOf flattens one
 * language into a map from key to text for them. The narrow tests read members directly and
 * compare them with literal wording. Fields that hold no texts, and fields nested by card, are
 * told apart by name, so the two name tables below have to follow the class.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/ClassRegistry.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {
namespace {

// The length expected of a per-language list and the bound of the language loops: index 0 is EN,
// index 10 is VN.
constexpr size_t kLanguages = 11;

// The fields of AllLanguages that hold texts, by what they hold.
const std::set<std::string> kNotTexts = {"gameName",     "listLangShort", "listLanguage", "listSupport",
                                         "listIconLang", "listFontLangA", "listFontLangB"};
// Fields whose value is a list of cards, each card a list with one text per language, mapped to
// their number of cards. They are indexed [card][language], while a plain field is indexed
// [language]. A nested field missing here would be read as a plain one, its cards taken for
// languages.
const std::map<std::string, size_t> kNestedCounts = {{"heroInfoHero", 7},
                                                     {"heroInfoHoverboard", 10},
                                                     {"otherNameItemBonus", 5},
                                                     {"otherInfoItemBonus", 5},
                                                     {"menuControls", 8}};

// Looks the class up by its registered name and dereferences the result, so AllLanguages has to be
// registered before the first call.
const ClassInfo& Table() {
    return *ClassRegistry::FindStatic("AllLanguages");
}

// Every text of one language, by key as the tables name it ("menuPlay", "heroInfoHero.3", ...).
std::map<std::string, std::string> TextsOf(size_t language) {
    std::map<std::string, std::string> texts;
    for (const FieldInfo& field : Table().fields) {
        if (kNotTexts.contains(field.name)) continue;
        // The tables are static members, so there is no object to pass to the getter.
        const Json value = field.get(nullptr);
        if (kNestedCounts.contains(field.name)) {
            // Runs over the cards really present, not over the expected count; a wrong count is
            // reported by the test on entry counts. The seven cards of heroInfoHero give the keys
            // heroInfoHero.0 to heroInfoHero.6.
            for (size_t card = 0; card < value.size(); ++card)
                texts[field.name + "." + std::to_string(card)] = value[card][language].get<std::string>();
        } else {
            texts[field.name] = value[language].get<std::string>();
        }
    }
    return texts;
}

TEST(AllLanguagesTest, EveryTableHoldsEveryKey) {
    // Compared with an empty list instead of asking for emptiness, so that a failure prints the
    // missing keys.
    EXPECT_EQ(AllLanguages::MissingTexts(), std::vector<std::string>{});
}

// The order matters beyond this list: a language's position here is the index used to read its
// texts, so moving a code without moving the texts would show one language under another's name.
TEST(AllLanguagesTest, LanguagesComeInTheirFixedOrderAndAreAllSupported) {
    EXPECT_EQ(AllLanguages::listLangShort,
              (LanguageTextList{"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"}));
    // Each language's name as its own speakers write it.
    EXPECT_EQ(AllLanguages::listLanguage,
              (LanguageTextList{"English", "Русский", "Français", "Deutsch", "Español", "Português", "عربى",
                                "日本語", "한국어", "中文", "Tiếng Việt"}));
    EXPECT_EQ(AllLanguages::listSupport, std::vector<bool>(kLanguages, true));
    EXPECT_EQ(AllLanguages::gameName, "Vantrek");
}

TEST(AllLanguagesTest, EveryKeyHasOneEntryPerLanguageAndCardsTheirCount) {
    // Counts the keys with one text per language; nested fields and those in kNotTexts stay out.
    // The sum expected at the end is 131 + 4 + 2 + 1 = 138, so adding or removing a plain key
    // means changing it too.
    size_t plainKeys = 0;
    for (const FieldInfo& field : Table().fields) {
        if (kNotTexts.contains(field.name)) continue;
        const Json value = field.get(nullptr);
        if (const auto nested = kNestedCounts.find(field.name); nested != kNestedCounts.end()) {
            // A wrong card count ends the test here, while a wrong entry count below is noted and
            // the walk goes on to the next field.
            ASSERT_EQ(value.size(), nested->second) << field.name;
            for (const Json& card : value)
                EXPECT_EQ(card.size(), kLanguages) << field.name;
        } else {
            EXPECT_EQ(value.size(), kLanguages) << field.name;
            ++plainKeys;
        }
    }
    // The first tables' keys, the four built at start, the leaderboard's no-rows and offline states, and
    // the continue's video button.
    EXPECT_EQ(plainKeys, 131u + 4u + 2u + 1u);
}

TEST(AllLanguagesTest, NoEntryIsEmpty) {
    for (size_t language = 0; language < kLanguages; ++language)
        for (const auto& [key, text] : TextsOf(language))
            EXPECT_FALSE(text.empty()) << AllLanguages::listLangShort[language] << " " << key;
}

TEST(AllLanguagesTest, CompositeTextsCarryTheLiveValues) {
    EXPECT_EQ(
        AllLanguages::menuNoteInvite[0],
        "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
        "invite, the more coins you will get.");
    EXPECT_EQ(AllLanguages::menuInforEnd[0], "points, in Vantrek, what about you?");
    EXPECT_EQ(AllLanguages::menuInforDetail,
              LanguageTextList(kLanguages, "Vantrek is a fun, addicting, endless running game."));
    EXPECT_EQ(AllLanguages::notifiTitle, LanguageTextList(kLanguages, "Vantrek"));
    // English was compared whole above, so the loop starts at 1. In the other languages it looks
    // just for the inserted value, which leaves the translators free in the words around it.
    for (size_t language = 1; language < kLanguages; ++language) {
        EXPECT_NE(AllLanguages::menuNoteInvite[language].find("300"), std::string::npos) << language;
        EXPECT_NE(AllLanguages::menuInforEnd[language].find("Vantrek"), std::string::npos) << language;
    }
}

TEST(AllLanguagesTest, EnglishTextsAreTheGamesOwnWording) {
    EXPECT_EQ(AllLanguages::menuTapToPlay[0], "Tap to play");
    EXPECT_EQ(AllLanguages::menuCompititor[0], "COMPETITOR\n(Need to reset)");
    EXPECT_EQ(AllLanguages::playUseHoverboard[0], "Double tap to\nuse <color=lime>HOVERBOARD</color>");
    EXPECT_EQ(AllLanguages::topNoName[0], "No name");
    EXPECT_EQ(AllLanguages::heroInfoHoverboard[9][0],
              "Turbo GX Sport\nLength: 80 cm\nWidth: 50 cm\nWeight: 3.8 kg");
    EXPECT_EQ(AllLanguages::otherNameItemBonus[4][0], "SCOREBOOSTER");
    // Words once misspelt, each where a player reads it.
    const std::pair<const std::string*, const char*> spelt[] = {
        {&AllLanguages::heroInfoHero[0][0], "\nEuropean\n"},
        {&AllLanguages::menuNoteMissions[0], " the necessary number"},
        {&AllLanguages::shopDetailChestbox[0], " with random prizes"},
    };
    // Each word is searched together with the characters around it: "European" between two line
    // breaks has to stand on a line of its own, not merely occur in the text.
    for (const auto& [text, word] : spelt)
        EXPECT_NE(text->find(word), std::string::npos) << *text;
}

TEST(AllLanguagesTest, TheShareTextNamesTheCharacterItUnlocksAsHerCardDoes) {
    // One character, one name: the share text promises the character of the second card.
    const std::string name = "Stella";
    // The name is expected in Latin letters in each language, those with another script included.
    // In the share text it is searched with its colour tags, so a plain mention outside the
    // highlight does not count.
    for (size_t language = 0; language < kLanguages; ++language) {
        SCOPED_TRACE(AllLanguages::listLangShort[language]);
        EXPECT_NE(AllLanguages::heroInfoHero[1][language].find(name), std::string::npos);
        EXPECT_NE(AllLanguages::menuNoteShare[language].find("<color=green>" + name + "</color>"),
                  std::string::npos)
            << AllLanguages::menuNoteShare[language];
    }
}

// The entries a language deliberately writes as English does: the product names kept in Latin letters
// (HOVERBOARD, HOVERBIKE) and words the language uses unchanged ("BONUS", "SCORE", "ONLINE", "Total:").
// Anything else equal to English is a text left untranslated.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"RU", {"menuControls.6", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
    {"FR",
     {"menuControls.6", "menuControls.7", "menuMissions", "otherNameItemBonus.2", "playBonus",
      "playBonusTitle", "shopHoverbike", "shopHoverboard", "shopJetpack", "topScore"}},
    {"DE",
     {"menuControls.6", "menuControls.7", "menuOnline", "menuShop", "otherNameItemBonus.2", "playBonus",
      "playBonusTitle", "shopHoverbike", "shopHoverboard", "shopJetpack", "shopUpgrades"}},
    {"ES", {"menuControls.6", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard", "shopTotal"}},
    {"PT",
     {"menuControls.6", "heroHoverboard", "menuOnline", "otherNameItemBonus.2", "shopHoverbike",
      "shopHoverboard", "shopTotal"}},
    {"SA", {"menuControls.6", "heroHoverboard", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
    {"JP", {"menuControls.6", "heroHoverboard", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
    {"KR", {"menuControls.6", "heroHoverboard", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
    {"CN", {"menuControls.6", "heroHoverboard", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
    {"VN", {"menuControls.6", "heroHoverboard", "otherNameItemBonus.2", "shopHoverbike", "shopHoverboard"}},
};

// Compares the sets for equality, so it fails both ways: when an unlisted entry equals the English
// one, and when a listed entry has since been translated or removed. In either case the list above
// has to be brought in line.
TEST(AllLanguagesTest, OnlyTheDeliberateEntriesAreLeftInEnglish) {
    // These two hold one text for all eleven languages, as the test on composite texts checks, so
    // they are left out here instead of being listed under each language.
    const std::set<std::string> sameEverywhere = {"menuInforDetail", "notifiTitle"};
    const auto english = TextsOf(0);
    for (size_t language = 1; language < kLanguages; ++language) {
        std::set<std::string> same;
        for (const auto& [key, text] : TextsOf(language))
            if (text == english.at(key) && !sameEverywhere.contains(key)) same.insert(key);
        const std::string& code = AllLanguages::listLangShort[language];
        // On a failure the keys found are printed quoted and separated by commas, in the form a
        // row of kSameAsEnglish takes.
        std::string listed;
        for (const auto& key : same)
            listed += "\"" + key + "\", ";
        EXPECT_EQ(same, kSameAsEnglish.at(code)) << code << ": " << listed;
    }
}

}  // namespace
}  // namespace vantrek
