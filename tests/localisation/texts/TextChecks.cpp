/*
 * Helpers for checking translated texts: they load catalogues, compare their keys, and pick out of
 * a text the features a translation can be compared on, such as colour tags, numbers, line breaks
 * and letter case. CatalogueOf reads a language once and keeps it, and EnglishText looks keys up
 * in language 0. Functions that return string views point into the catalogue or text they were
 * given, so that source must outlive the result.
 */
#include "tests/localisation/texts/TextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/core/MessageCatalogue.h"
#include "game/localisation/TextCatalogues.h"

namespace vantrek::test {
namespace {

constexpr std::string_view kPrefix = ".prefix";
constexpr std::string_view kSuffix = ".suffix";

// None covers whatever has no case here, such as digits, punctuation and scripts outside the
// ranges below.
enum class LetterCase { None, Upper, Lower };

// How a block of code points splits into cases: all one case, or upper and lower letters alternating.
enum class CaseRule { Upper, Lower, EvenUpper, OddUpper };

// Both ends are included. The alternating rules go by whether the code point itself is even or
// odd, not by its distance from `first`.
struct CaseRange {
    char32_t first;
    char32_t last;
    CaseRule rule;
};

// The cased letters of English, French, German, Spanish, Portuguese, Vietnamese and Russian. Vietnamese
// writes its tone marks as precomposed letters of Latin Extended Additional, so those count as well.
constexpr auto kCaseRanges = std::to_array<CaseRange>({
    {U'A', U'Z', CaseRule::Upper},
    {U'a', U'z', CaseRule::Lower},
    {0xC0, 0xD6, CaseRule::Upper},
    {0xD8, 0xDE, CaseRule::Upper},
    {0xDF, 0xF6, CaseRule::Lower},
    {0xF8, 0xFF, CaseRule::Lower},
    {0x100, 0x137, CaseRule::EvenUpper},
    {0x139, 0x148, CaseRule::OddUpper},
    {0x14A, 0x177, CaseRule::EvenUpper},
    {0x179, 0x17E, CaseRule::OddUpper},
    {0x1A0, 0x1A1, CaseRule::EvenUpper},
    {0x1AF, 0x1B0, CaseRule::OddUpper},
    {0x400, 0x42F, CaseRule::Upper},
    {0x430, 0x45F, CaseRule::Lower},
    {0x1E00, 0x1E95, CaseRule::EvenUpper},
    {0x1EA0, 0x1EFF, CaseRule::EvenUpper},
});

// The ranges do not overlap, so the first match decides. U+1EC6 is even in an EvenUpper range and
// so upper case, and U+1EC7 is lower. The German U+00DF counts as lower case even in a word of
// capitals.
LetterCase CaseOf(char32_t c) {
    for (const CaseRange& range : kCaseRanges) {
        if (c < range.first || c > range.last) continue;
        switch (range.rule) {
            case CaseRule::Upper:
                return LetterCase::Upper;
            case CaseRule::Lower:
                return LetterCase::Lower;
            case CaseRule::EvenUpper:
                return c % 2 == 0 ? LetterCase::Upper : LetterCase::Lower;
            case CaseRule::OddUpper:
                return c % 2 == 1 ? LetterCase::Upper : LetterCase::Lower;
        }
    }
    return LetterCase::None;
}

// Decodes the UTF-8 text into code points.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence, and the mask 0x7F >> length strips its
        // marker bits. For E1 BB 86 the length is 3: E1 & 0x0F gives 1, then adding six bits twice
        // gives 0x7B and 0x1EC6.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The bounds test stops a sequence cut off by the end of the text from reading past it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// Accepts '#' with exactly six hex digits, or a word of lower-case ASCII letters. The word is not
// compared with a list of colours, and an empty value is refused.
bool IsColourValue(std::string_view value) {
    if (value.starts_with('#')) {
        return value.size() == 7 &&
               value.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    }
    return !value.empty() && value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// A missing key gives an empty view, so callers cannot tell it from an empty text.
std::string_view Text(const CatalogueTexts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string_view{} : std::string_view(found->second);
}

}  // namespace

const CatalogueTexts& CatalogueOf(std::size_t language) {
    // Adding to a std::map leaves its other elements in place, so references returned earlier stay
    // valid when another language is read.
    static std::map<std::size_t, CatalogueTexts> read;
    if (!read.contains(language)) {
        MessageCatalogue catalogue = MessageCatalogue::Read(TextCatalogueFile(language));
        // A fault is recorded without stopping the test, and the catalogue is cached all the same,
        // so later calls do not report it again.
        EXPECT_EQ(catalogue.fault, "");
        read.emplace(language, std::move(catalogue.textsByContext));
    }
    return read.at(language);
}

std::vector<std::string> FuzzyKeys(std::string_view po) {
    std::vector<std::string> keys;
    // The flag is set by a `#,` line, holds for the msgctxt below it and is cleared by a blank
    // line, so entries must be separated by one.
    bool fuzzy = false;
    for (std::size_t start = 0; start < po.size();) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(po.find('\n', start), po.size());
        const std::string_view line = po.substr(start, end - start);
        if (line.empty()) {
            fuzzy = false;
        } else if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
            fuzzy = true;
        } else if (fuzzy && line.starts_with("msgctxt \"") && line.ends_with('"')) {
            // The opening `msgctxt "` is 9 characters and the closing quote 1. For `msgctxt
            // "menu.play"`, 19 long, this takes 9 characters from position 9: menu.play.
            keys.emplace_back(line.substr(9, line.size() - 10));
        }
        start = end + 1;
    }
    return keys;
}

std::string_view EnglishText(std::string_view key) {
    return Text(CatalogueOf(0), key);
}

std::set<std::string_view> KeysOf(const CatalogueTexts& texts) {
    std::set<std::string_view> keys;
    for (const auto& [key, text] : texts)
        keys.insert(key);
    return keys;
}

std::vector<std::string_view> KeysLacking(const std::set<std::string_view>& keys,
                                          const std::set<std::string_view>& from) {
    std::vector<std::string_view> lacking;
    // Keeps what is in `keys` but not in `from`. Both inputs must be sorted alike, which std::set
    // provides.
    std::set_difference(keys.begin(), keys.end(), from.begin(), from.end(), std::back_inserter(lacking));
    return lacking;
}

std::map<std::string, std::string> ShownTexts(const CatalogueTexts& texts) {
    std::map<std::string, std::string> shown;
    for (const auto& [key, text] : texts) {
        // A suffix is joined on when its prefix is met, so it gets no entry of its own.
        if (key.ends_with(kSuffix)) continue;
        if (!key.ends_with(kPrefix)) {
            shown.emplace(key, text);
            continue;
        }
        const std::string composite(key.substr(0, key.size() - kPrefix.size()));
        // `score.prefix` and `score.suffix` become one entry, `score`. A missing suffix adds
        // nothing, and emplace keeps the earlier entry if that key is already taken.
        shown.emplace(composite, text + std::string(Text(texts, composite + std::string(kSuffix))));
    }
    return shown;
}

std::vector<std::string_view> ColourTags(std::string_view text) {
    std::vector<std::string_view> tags;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start)) {
        const std::size_t end = text.find('>', start);
        if (end == std::string_view::npos) break;
        const std::string_view tag = text.substr(start, end - start + 1);
        // Other tags are passed over. Repeated tags are kept, in text order.
        if (tag.starts_with("<color=") || tag == "</color>") tags.push_back(tag);
        start = end;
    }
    return tags;
}

std::string ColourTagFault(std::string_view text) {
    int open = 0;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start)) {
        const std::size_t end = text.find('>', start);
        if (end == std::string_view::npos) return "unterminated tag";
        const std::string_view tag = text.substr(start, end - start + 1);
        if (tag == "</color>") {
            // Checked at once, because `</color><color=red>` would still come out at zero by the
            // end.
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
    // Sorted, so texts that put the same numbers in another order compare equal. The order is that
    // of strings: "3 of 10" gives 10, 3.
    std::sort(runs.begin(), runs.end());
    return runs;
}

long LineBreaks(std::string_view text) {
    return std::count(text.begin(), text.end(), '\n');
}

// One lower-case letter refuses the text, and at least one capital is needed: "ĐI 2" passes, "2 /
// 3" does not.
bool IsUpperCaseLabel(std::string_view text) {
    bool anyUpper = false;
    for (const char32_t c : CodePoints(text)) {
        const LetterCase letterCase = CaseOf(c);
        if (letterCase == LetterCase::Lower) return false;
        anyUpper = anyUpper || letterCase == LetterCase::Upper;
    }
    return anyUpper;
}

bool HasNonAsciiCharacter(std::string_view text) {
    // In UTF-8 the bytes of a non-ASCII character are 0x80 or above. The cast matters where char
    // is signed, since such bytes would compare as negative.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace vantrek::test
