/*
 * Chooses, finds and opens the fonts for runs of text. A script and the label's family lead to a
 * fontconfig name, Locate turns that into a face in a file, and Open turns face and pixel size
 * into an SDL_ttf font; both keep their results in maps. Pieces can first cut a run where its own
 * face has gaps, and FontFor then picks a font for each piece.
 */
#include "render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace vantrek {

namespace {

constexpr const char* kLatinFallback = "Noto Sans";
const std::string kArabicFamily = "Noto Sans Arabic";

std::string CjkFamily(const std::string& language) {
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "zh-tw") return "Noto Sans CJK TC";
    // Any other language, including an empty one, takes the simplified Chinese face.
    return "Noto Sans CJK SC";
}

// The style part of a fontconfig name (":bold" of "Noto Sans:bold"), which the faces of the other
// scripts take on too, so a bold label stays bold in every script.
std::string StyleOf(const std::string& family) {
    size_t colon = family.find(':');
    return colon == std::string::npos ? "" : family.substr(colon);
}

const char* ScriptTag(TextScript script) {
    switch (script) {
        case TextScript::arabic:
            return "Arab";
        case TextScript::han:
            return "Hani";
        case TextScript::kana:
            return "Kana";
        case TextScript::hangul:
            return "Hang";
        case TextScript::latin:
            break;
    }
    return "Latn";
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The fonts belong to this library, and they must be closed before TTF_Quit shuts SDL_ttf
    // down.
    for (auto& entry : open_)
        TTF_CloseFont(entry.second);
    TTF_Quit();
}

// The first kana or hangul character decides. Han characters alone prove nothing, as the languages
// share them, so a line of only those takes the hint, or "zh-cn" when it is empty.
std::string FontLibrary::CjkLanguage(std::u32string_view text, const std::string& hint) {
    for (char32_t c : text) {
        TextScript s = TextRuns::ScriptOf(c);
        if (s == TextScript::kana) return "ja";
        if (s == TextScript::hangul) return "ko";
    }
    return hint.empty() ? "zh-cn" : hint;
}

TTF_Font* FontLibrary::FontFor(const TextRun& run, const std::string& family, const std::string& cjkLanguage,
                               int pixelSize) {
    TTF_Font* font = Open(FaceFor(run.script, family, cjkLanguage), pixelSize);
    // A substitute must cover the whole run; when none does, the run's own face stays and the
    // missing characters remain missing.
    if (!Covers(font, run.text)) {
        for (TextScript other : {TextScript::latin, TextScript::arabic, TextScript::han}) {
            TTF_Font* candidate = Open(FaceFor(other, family, cjkLanguage), pixelSize);
            if (Covers(candidate, run.text)) {
                font = candidate;
                break;
            }
        }
    }
    // SDL_ttf joins Arabic letters only with both the script and the direction set on the font.
    TTF_SetFontScriptName(font, ScriptTag(run.script));
    // Opened fonts are shared between runs, so script and direction are set on every call; an
    // earlier run may have left others. The font should be used before the next call changes them.
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

std::vector<TextRun> FontLibrary::Pieces(const TextRun& run, const std::string& family,
                                         const std::string& cjkLanguage, int pixelSize) {
    TTF_Font* own = Open(FaceFor(run.script, family, cjkLanguage), pixelSize);
    if (Covers(own, run.text)) return {run};
    std::vector<TextRun> pieces;
    bool lastCovered = false;
    for (char32_t c : run.text) {
        const bool covered = Covers(own, std::u32string_view(&c, 1));
        // A new piece starts whenever coverage changes. Three Arabic letters, a bracket and two
        // letters give pieces of 3, 1 and 2 characters, which the reversal below puts in the order
        // 2, 1, 3; the text inside each piece keeps its own order.
        if (pieces.empty() || covered != lastCovered)
            pieces.push_back({{}, run.script, run.rightToLeft, run.attribute});
        pieces.back().text.push_back(c);
        lastCovered = covered;
    }
    // A right-to-left run's first character stands rightmost.
    if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

TTF_Font* FontLibrary::LineFont(const std::string& family, int pixelSize) {
    return Open(FaceFor(TextScript::latin, family, ""), pixelSize);
}

FontFace FontLibrary::FaceFor(TextScript script, const std::string& family, const std::string& cjkLanguage) {
    const std::string style = StyleOf(family);
    switch (script) {
        case TextScript::arabic:
            return Locate(kArabicFamily + style, "ar");
        case TextScript::han:
            return Locate(CjkFamily(cjkLanguage) + style, cjkLanguage);
        // Kana and hangul name their language outright, so cjkLanguage affects Han runs only.
        case TextScript::kana:
            return Locate(CjkFamily("ja") + style, "ja");
        case TextScript::hangul:
            return Locate(CjkFamily("ko") + style, "ko");
        case TextScript::latin:
            break;
    }
    return Locate(family.empty() ? kLatinFallback : family, "");
}

const FontFace& FontLibrary::Locate(const std::string& family, const std::string& language) {
    auto key = std::make_pair(family, language);
    auto it = located_.find(key);
    // Fontconfig is asked once for each pair of family and language. The returned reference stays
    // valid because map entries do not move when others are added.
    if (it == located_.end()) it = located_.emplace(key, FontLocator::Find(family, language)).first;
    return it->second;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixelSize) {
    // Size is part of the key, since each opened font has one pixel size.
    auto key = std::make_tuple(face.file, face.index, pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) throw std::runtime_error("cannot open font " + face.file + ": " + TTF_GetError());
    open_.emplace(key, font);
    return font;
}

bool FontLibrary::Covers(TTF_Font* font, std::u32string_view text) {
    // Spaces and control characters are skipped, so a face is not rejected for lacking them.
    for (char32_t c : text)
        if (c > ' ' && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    return true;
}

}  // namespace vantrek
