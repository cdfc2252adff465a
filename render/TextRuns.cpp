/*
 * Splits a line into runs of one script, direction and attribute, in the order they are drawn from
 * left to right, and converts between UTF-8 and UTF-32. Split gets a bidi level for each character
 * from FriBidi, gives neutral characters a script from their neighbours, joins equal neighbours
 * into pieces and then reorders the pieces. ScriptOf and IsNeutral are plain range tests on which
 * that grouping rests.
 */
#include "render/TextRuns.h"

#include <fribidi.h>

#include <algorithm>

namespace vantrek {

namespace {

// A half-open range of the line in reading order; an odd level means right to left.
struct Piece {
    size_t begin, end;
    TextScript script;
    int level;
    int attribute;
};

std::vector<FriBidiLevel> BidiLevels(std::u32string_view line) {
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size(), 0);
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    // Needs the bidi types from the call before it.
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // Leaves the direction open, so FriBidi takes it from the first strong character of the line.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // A result of 0 means failure; all levels are then 0 and the line is drawn left to right in
    // reading order.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), 0);
    return levels;
}

// A neutral character takes the script of the nearest strong character before it at the same bidi
// level, else the nearest after it at that level, else the one before it at any level: a space
// between an Arabic word and a Latin one then stays with the Arabic run it belongs to.
std::vector<TextScript> ResolvedScripts(std::u32string_view line, const std::vector<FriBidiLevel>& levels) {
    const size_t n = line.size();
    std::vector<int> strong(n, -1);  // index of the script-bearing character each one follows
    for (size_t i = 0; i < n; ++i)
        if (!TextRuns::IsNeutral(line[i])) strong[i] = static_cast<int>(i);
    auto search = [&](size_t i, int step, bool sameLevel) -> int {
        // The index is signed so that a step back from 0 gives -1 and ends the loop.
        for (auto j = static_cast<long>(i) + step; j >= 0 && j < static_cast<long>(n); j += step) {
            auto k = static_cast<size_t>(j);
            if (strong[k] >= 0 && (!sameLevel || levels[k] == levels[i])) return static_cast<int>(k);
        }
        return -1;
    };
    std::vector<TextScript> scripts(n, TextScript::latin);
    for (size_t i = 0; i < n; ++i) {
        int from = strong[i];
        if (from < 0) from = search(i, -1, true);
        if (from < 0) from = search(i, +1, true);
        if (from < 0) from = search(i, -1, false);
        // Last resort: a strong character further on at any level. A line with none, such as
        // "123", stays latin.
        if (from < 0) from = search(i, +1, false);
        if (from >= 0) scripts[i] = TextRuns::ScriptOf(line[static_cast<size_t>(from)]);
    }
    return scripts;
}

// Reverses every stretch of pieces at or above each level, from the highest level down to the
// lowest odd one (the last step of the bidi algorithm).
void ReorderVisually(std::vector<Piece>& pieces) {
    // Without an odd level lowestOdd stays above every level, the loop below doesn't run and the
    // order is kept.
    int highest = 0, lowestOdd = 1000;
    for (const Piece& p : pieces) {
        highest = std::max(highest, p.level);
        if (p.level % 2 == 1) lowestOdd = std::min(lowestOdd, p.level);
    }
    // Pieces A, B, C, D at levels 0, 1, 2, 1: level 2 turns C alone, then level 1 turns B C D into
    // D C B, which gives A D C B.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < pieces.size();) {
            if (pieces[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < pieces.size() && pieces[j].level >= level)
                ++j;
            std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(j));
            i = j;
        }
    }
}

}  // namespace

// The ranges don't overlap, so the order of the tests has no effect on the result. CJK punctuation
// and full-width forms count as han, and whatever matches no range, Greek and Cyrillic included,
// counts as latin.
TextScript TextRuns::ScriptOf(char32_t c) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return TextScript::arabic;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return TextScript::kana;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
        return TextScript::hangul;
    if ((c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF65) || (c >= 0x20000 && c <= 0x2FFFF))
        return TextScript::han;
    return TextScript::latin;
}

// In ASCII all but the letters are neutral, digits included, so "12" after an Arabic word can join
// its script. CJK punctuation is not neutral, as ScriptOf gives it a script of its own.
bool TextRuns::IsNeutral(char32_t c) {
    if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return (c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7 ||
           c == 0x00F7;
}

// A non-empty `attributes` must have one entry for each character of `line`, as it is indexed by
// the same position.
std::vector<TextRun> TextRuns::Split(std::u32string_view line, const std::vector<int>& attributes) {
    if (line.empty()) return {};
    std::vector<FriBidiLevel> levels = BidiLevels(line);
    std::vector<TextScript> scripts = ResolvedScripts(line, levels);
    auto attributeAt = [&](size_t i) { return attributes.empty() ? 0 : attributes[i]; };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < line.size(); ++i) {
        // A change of level, script or attribute starts a new piece, so a colour change inside a
        // word splits it into two runs.
        bool sameAsLast = !pieces.empty() && pieces.back().level == levels[i] &&
                          pieces.back().script == scripts[i] && pieces.back().attribute == attributeAt(i);
        if (sameAsLast)
            pieces.back().end = i + 1;
        else
            pieces.push_back({i, i + 1, scripts[i], levels[i], attributeAt(i)});
    }
    // Only whole pieces change places. The characters inside a run stay in reading order, and
    // rightToLeft tells the user of the run which way it goes.
    ReorderVisually(pieces);
    std::vector<TextRun> runs;
    runs.reserve(pieces.size());
    for (const Piece& p : pieces)
        runs.push_back(
            {std::u32string(line.substr(p.begin, p.end - p.begin)), p.script, p.level % 2 == 1, p.attribute});
    return runs;
}

std::u32string TextRuns::FromUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        // The mask strips the length bits from the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // further bytes. For E2 82 AC it leaves 2, and adding six bits at a time gives 0x82 and
        // then 0x20AC.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        // Text ending in the middle of a character loses that character; those decoded before it
        // are returned.
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) break;  // cut-off sequence
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string TextRuns::ToUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound: characters from 0x80 up take two to four bytes, and the string grows for
    // them.
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // 0x20AC splits into 2, 0x02 and 0x2C, which gives the bytes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace vantrek
