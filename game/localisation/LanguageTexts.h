#pragma once

#include <span>
#include <string_view>

namespace vantrek {

// One entry of a language's text table: the AllLanguages key and its text in that language.
// Plain keys use their own name; the items of a nested key are "key.0", "key.1", ...;
// composite keys are split around the live value into "key.prefix" and "key.suffix".
struct LanguageText {
    std::string_view key;
    std::string_view text;
};

// The tables, one per language, in the order of AllLanguages::listLangShort.
std::span<const LanguageText> TextsEnglish();
std::span<const LanguageText> TextsRussian();
std::span<const LanguageText> TextsFrench();
std::span<const LanguageText> TextsGerman();
std::span<const LanguageText> TextsSpanish();
std::span<const LanguageText> TextsPortuguese();
std::span<const LanguageText> TextsArabic();
std::span<const LanguageText> TextsJapanese();
std::span<const LanguageText> TextsKorean();
std::span<const LanguageText> TextsChinese();
std::span<const LanguageText> TextsVietnamese();

}  // namespace vantrek
