#include "game/localisation/AllLanguages.h"

#include <map>
#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "game/localisation/LanguageTexts.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_STATIC(AllLanguages);

namespace {

struct LanguageSource {
    const char* name;
    std::span<const LanguageText> (*texts)();
};

// In the order of the language index.
constexpr LanguageSource kLanguages[] = {
    {"English", TextsEnglish}, {"Russian", TextsRussian},       {"French", TextsFrench},
    {"German", TextsGerman},   {"Spanish", TextsSpanish},       {"Portuguese", TextsPortuguese},
    {"Arabic", TextsArabic},   {"Japanese", TextsJapanese},     {"Korean", TextsKorean},
    {"Chinese", TextsChinese}, {"Vietnamese", TextsVietnamese},
};
constexpr size_t kLanguageCount = std::size(kLanguages);

using TextsByKey = std::map<std::string_view, std::string_view>;

const std::vector<TextsByKey>& Tables() {
    static const std::vector<TextsByKey> tables = [] {
        std::vector<TextsByKey> byLanguage;
        for (const LanguageSource& language : kLanguages) {
            TextsByKey& texts = byLanguage.emplace_back();
            for (const LanguageText& entry : language.texts())
                texts.emplace(entry.key, entry.text);
        }
        return byLanguage;
    }();
    return tables;
}

std::vector<std::string>& Missing() {
    static std::vector<std::string> missing;
    return missing;
}

std::string Text(size_t language, const std::string& key) {
    const TextsByKey& texts = Tables()[language];
    const auto found = texts.find(key);
    if (found != texts.end()) return std::string(found->second);
    Missing().push_back(std::string(kLanguages[language].name) + ": " + key);
    Log::Error("AllLanguages: the ", kLanguages[language].name, " table has no text '", key, "'");
    return "";
}

LanguageTextList Plain(const std::string& key) {
    LanguageTextList entries;
    for (size_t language = 0; language < kLanguageCount; ++language)
        entries.push_back(Text(language, key));
    return entries;
}

LanguageCardList Nested(const std::string& key, int count) {
    LanguageCardList cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(Plain(key + "." + std::to_string(i)));
    return cards;
}

// The language's text before the live value, the value, the text after it.
LanguageTextList Composite(const std::string& key, const std::string& value) {
    LanguageTextList entries;
    for (size_t language = 0; language < kLanguageCount; ++language)
        entries.push_back(Text(language, key + ".prefix") + value + Text(language, key + ".suffix"));
    return entries;
}

LanguageTextList Same(const std::string& text) {
    return LanguageTextList(kLanguageCount, text);
}

}  // namespace

// Defined in this order on purpose: the composite texts below read gameName.
std::string AllLanguages::gameName = "Vantrek";
LanguageTextList AllLanguages::listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                "SA", "JP", "KR", "CN", "VN"};
LanguageTextList AllLanguages::listLanguage = {"English", "Русский",   "Français",  "Deutsch",
                                               "Español", "Português", "عربى",      "日本語",
                                               "한국어",  "中文",      "Tiếng Việt"};
std::vector<bool> AllLanguages::listSupport(kLanguageCount, true);
LanguageTextList AllLanguages::listIconLang;
LanguageTextList AllLanguages::listFontLangA;
LanguageTextList AllLanguages::listFontLangB;

#define VANTREK_DEFINE_PLAIN_TEXT(key) LanguageTextList AllLanguages::key = Plain(#key);
VANTREK_PLAIN_TEXT_KEYS(VANTREK_DEFINE_PLAIN_TEXT)
#undef VANTREK_DEFINE_PLAIN_TEXT

#define VANTREK_DEFINE_NESTED_TEXT(key, count) LanguageCardList AllLanguages::key = Nested(#key, count);
VANTREK_NESTED_TEXT_KEYS(VANTREK_DEFINE_NESTED_TEXT)
#undef VANTREK_DEFINE_NESTED_TEXT

LanguageTextList AllLanguages::menuNoteInvite =
    Composite("menuNoteInvite", std::to_string(Modules::coinBonusInvite));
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
#define VANTREK_REFLECT_TEXT(key, ...) t.Field(#key, &AllLanguages::key);
    VANTREK_PLAIN_TEXT_KEYS(VANTREK_REFLECT_TEXT)
    VANTREK_NESTED_TEXT_KEYS(VANTREK_REFLECT_TEXT)
#undef VANTREK_REFLECT_TEXT
}

std::vector<std::string> AllLanguages::MissingTexts() {
    return Missing();
}

}  // namespace vantrek
