#include "engine/device/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace vantrek {

namespace {

// ISO 639-1 codes of every language the country table knows, Chinese aside (its script decides the name).
// Old codes that systems still send (iw, in) and the languages the table counts as one (Serbo-Croatian,
// Norwegian) are listed too.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> languageByCode{{
    {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},         {"be", "Belarusian"},
    {"bg", "Bulgarian"},      {"ca", "Catalan"},        {"cs", "Czech"},          {"da", "Danish"},
    {"nl", "Dutch"},          {"en", "English"},        {"et", "Estonian"},       {"fo", "Faroese"},
    {"fi", "Finnish"},        {"fr", "French"},         {"de", "German"},         {"el", "Greek"},
    {"he", "Hebrew"},         {"iw", "Hebrew"},         {"hu", "Hungarian"},      {"is", "Icelandic"},
    {"id", "Indonesian"},     {"in", "Indonesian"},     {"it", "Italian"},        {"ja", "Japanese"},
    {"ko", "Korean"},         {"lv", "Latvian"},        {"lt", "Lithuanian"},     {"no", "Norwegian"},
    {"nb", "Norwegian"},      {"nn", "Norwegian"},      {"pl", "Polish"},         {"pt", "Portuguese"},
    {"ro", "Romanian"},       {"ru", "Russian"},        {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},         {"sl", "Slovenian"},
    {"es", "Spanish"},        {"sv", "Swedish"},        {"th", "Thai"},           {"tr", "Turkish"},
    {"uk", "Ukrainian"},      {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Simplified script: mainland China and Singapore; traditional: Taiwan, Hong Kong and Macau. A bare "zh"
// says neither.
std::string ChineseName(const std::string& qualifier) {
    if (qualifier == "hans" || qualifier == "cn" || qualifier == "sg") return "Chinese (simplified)";
    if (qualifier == "hant" || qualifier == "tw" || qualifier == "hk" || qualifier == "mo") {
        return "Chinese (traditional)";
    }
    return "Chinese";
}

}  // namespace

std::string LocaleLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or the language-script-region form with hyphens.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t split = locale.find_first_of("_-");
    std::string language = Lower(locale.substr(0, split));
    std::string qualifier = split == std::string_view::npos ? "" : Lower(locale.substr(split + 1));
    qualifier = qualifier.substr(0, qualifier.find_first_of("_-"));
    if (language == "zh") return ChineseName(qualifier);
    auto found = std::find_if(languageByCode.begin(), languageByCode.end(),
                              [&language](const auto& entry) { return entry.first == language; });
    return found == languageByCode.end() ? unknown : std::string(found->second);
}

std::string LocaleLanguage::FromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // LANGUAGE is a list of preferences separated by colons; the first is the one the user wants most.
        std::string_view first(value);
        return FromLocale(first.substr(0, first.find(':')));
    }
    return unknown;
}

}  // namespace vantrek
