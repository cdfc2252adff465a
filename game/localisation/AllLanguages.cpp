/*
 * Builds the interface texts during static initialisation, as lists with one entry per language.
 * Text looks up a single key in a single catalogue, and Plain, Nested and Composite arrange its
 * results into the shapes the members hold. The key macros of the header drive both the
 * definitions and the reflection, so a key added there appears in both. A language is known by its
 * index throughout, so TextCatalogues, listLangShort and listLanguage must keep the same order.
 */
#include "game/localisation/AllLanguages.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MessageCatalogue.h"
#include "game/localisation/TextCatalogues.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_STATIC(AllLanguages);

namespace {

// Must stay above the lists: statics of one file are initialised from top to bottom, and the
// builders below loop up to this count.
const size_t kLanguageCount = TextCatalogues().size();

// Each language's catalogue, read once at start; a catalogue that cannot be read is logged and holds
// no texts.
const std::vector<MessageCatalogue>& Tables() {
    // A static inside the function is built on the first call, so the tables are ready whenever
    // the first text initialiser asks for them.
    static const std::vector<MessageCatalogue> tables = [] {
        std::vector<MessageCatalogue> byLanguage;
        for (size_t language = 0; language < kLanguageCount; ++language) {
            // A catalogue that failed to load still takes its place in the vector; leaving it out
            // would shift the index of every language after it.
            MessageCatalogue& catalogue =
                byLanguage.emplace_back(MessageCatalogue::Read(TextCatalogueFile(language)));
            if (!catalogue.fault.empty())
                Log::Error("AllLanguages: no ", TextCatalogues()[language].language,
                           " texts: ", catalogue.fault);
        }
        return byLanguage;
    }();
    return tables;
}

// Held inside a function because Text adds to it while the static members are still being built.
std::vector<std::string>& Missing() {
    static std::vector<std::string> missing;
    return missing;
}

// A missing key gives an empty string rather than an error, so the lists keep one entry per
// language. The key is recorded even when the whole catalogue was unreadable; only the log line is
// left out then.
std::string Text(size_t language, const std::string& key) {
    const MessageCatalogue& catalogue = Tables()[language];
    const auto found = catalogue.textsByContext.find(key);
    if (found != catalogue.textsByContext.end()) return found->second;
    const std::string_view name = TextCatalogues()[language].language;
    Missing().push_back(std::string(name) + ": " + key);
    // A catalogue that could not be read was reported whole.
    if (catalogue.fault.empty()) Log::Error("AllLanguages: the ", name, " catalogue has no text '", key, "'");
    return "";
}

LanguageTextList Plain(const std::string& key) {
    LanguageTextList entries;
    for (size_t language = 0; language < kLanguageCount; ++language)
        entries.push_back(Text(language, key));
    return entries;
}

// The card comes first and the language second: heroInfoHero[2][1] is the text of "heroInfoHero.2"
// in the language with index 1.
LanguageCardList Nested(const std::string& key, int count) {
    LanguageCardList cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(Plain(key + "." + std::to_string(i)));
    return cards;
}

// The language's text before the live value, the value, the text after it.
LanguageTextList Composite(const std::string& key, const std::string& value) {
    LanguageTextList entries;
    // With the prefix "Get ", the value "500" and the suffix " coins" the entry is "Get 500
    // coins". A half that is missing is empty, so the value still shows.
    for (size_t language = 0; language < kLanguageCount; ++language)
        entries.push_back(Text(language, key + ".prefix") + value + Text(language, key + ".suffix"));
    return entries;
}

// Repeats one text for each language without asking the catalogues, so these entries cannot turn
// up in MissingTexts.
LanguageTextList Same(const std::string& text) {
    return LanguageTextList(kLanguageCount, text);
}

}  // namespace

// Defined in this order on purpose: the composite texts below read gameName.
std::string AllLanguages::gameName = "Vantrek";
// The position in this list is the language index used everywhere, so inserting a code in the
// middle changes the meaning of every index after it.
LanguageTextList AllLanguages::listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                "SA", "JP", "KR", "CN", "VN"};
LanguageTextList AllLanguages::listLanguage = {"English", "Русский",   "Français",  "Deutsch",
                                               "Español", "Português", "عربى",      "日本語",
                                               "한국어",  "中文",      "Tiếng Việt"};
// The parentheses ask for kLanguageCount flags that are all true; braces would mean a list of two
// elements.
std::vector<bool> AllLanguages::listSupport(kLanguageCount, true);
LanguageTextList AllLanguages::listIconLang;
LanguageTextList AllLanguages::listFontLangA;
LanguageTextList AllLanguages::listFontLangB;

// The member's own name becomes the catalogue key through #key, so renaming a key in the header
// also changes what is looked up.
#define VANTREK_DEFINE_PLAIN_TEXT(key) LanguageTextList AllLanguages::key = Plain(#key);
VANTREK_PLAIN_TEXT_KEYS(VANTREK_DEFINE_PLAIN_TEXT)
#undef VANTREK_DEFINE_PLAIN_TEXT

#define VANTREK_DEFINE_NESTED_TEXT(key, count) LanguageCardList AllLanguages::key = Nested(#key, count);
VANTREK_NESTED_TEXT_KEYS(VANTREK_DEFINE_NESTED_TEXT)
#undef VANTREK_DEFINE_NESTED_TEXT

LanguageTextList AllLanguages::menuNoteInvite =
    Composite("menuNoteInvite", std::to_string(Modules::coinBonusInvite));
// This text and the two after it hold their own copies of the name; a later change of gameName
// does not reach them.
LanguageTextList AllLanguages::menuInforDetail =
    Same(gameName + " is a fun, addicting, endless running game.");
LanguageTextList AllLanguages::menuInforEnd = Composite("menuInforEnd", gameName);
LanguageTextList AllLanguages::notifiTitle = Same(gameName);

void AllLanguages::Reflect(ClassBuilder<AllLanguages>& t) {
    t.Field("gameName", &gameName)
        .Field("listLangShort", &listLangShort)
        .Field("listLanguage", &listLanguage)
        .Field("listSupport", &listSupport)
        .Field("listIconLang", &listIconLang)
        .Field("listFontLangA", &listFontLangA)
        .Field("listFontLangB", &listFontLangB)
        .Field("menuNoteInvite", &menuNoteInvite)
        .Field("menuInforDetail", &menuInforDetail)
        .Field("menuInforEnd", &menuInforEnd)
        .Field("notifiTitle", &notifiTitle);
// The trailing dots swallow the card count of the nested keys, which lets one macro serve both key
// lists.
#define VANTREK_REFLECT_TEXT(key, ...) t.Field(#key, &AllLanguages::key);
    VANTREK_PLAIN_TEXT_KEYS(VANTREK_REFLECT_TEXT)
    VANTREK_NESTED_TEXT_KEYS(VANTREK_REFLECT_TEXT)
#undef VANTREK_REFLECT_TEXT
}

std::vector<std::string> AllLanguages::MissingTexts() {
    return Missing();
}

// The comparison is exact: "RU" gives 1, while "ru" gives -1.
int AllLanguages::IndexOfShort(const std::string& code) {
    const auto found = std::find(listLangShort.begin(), listLangShort.end(), code);
    return found == listLangShort.end() ? -1 : static_cast<int>(found - listLangShort.begin());
}

// The range is tested before the cast, so the -1 of IndexOfShort can be passed straight in and
// counts as not offered.
bool AllLanguages::IsOffered(int index) {
    return index >= 0 && index < static_cast<int>(listSupport.size()) &&
           listSupport[static_cast<size_t>(index)];
}

// Returns a reference into listLangShort, valid only while that list is unchanged. The fallback
// needs the list to have at least one entry.
const std::string& AllLanguages::ShortOf(int index) {
    return index >= 0 && index < static_cast<int>(listLangShort.size())
               ? listLangShort[static_cast<size_t>(index)]
               : listLangShort.front();
}

}  // namespace vantrek
