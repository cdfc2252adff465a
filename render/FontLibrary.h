#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "render/FontLocator.h"
#include "render/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace vantrek {

// Open fonts by face and pixel size, and the choice of face for each script: the label's own
// family for Latin, Cyrillic and Vietnamese, Noto Sans Arabic for Arabic, and the face of the
// right language from the Noto CJK collection, so that Japanese never gets Chinese glyph forms.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font to draw `run` with. `family` is the label's font; `cjkLanguage` ("ja", "ko",
    // "zh-cn") says which face Han characters take. Falls back to the other faces when the
    // chosen one lacks a character of the run.
    TTF_Font* FontFor(const TextRun& run, const std::string& family, const std::string& cjkLanguage,
                      int pixelSize);
    // `run` cut where its own face lacks characters (an Arabic face has no brackets), in the order the
    // pieces stand on screen, so that FontFor finds a face for each piece without taking the whole run
    // away from the face that joins its letters.
    std::vector<TextRun> Pieces(const TextRun& run, const std::string& family, const std::string& cjkLanguage,
                                int pixelSize);
    // The Latin face of a family, for line metrics.
    TTF_Font* LineFont(const std::string& family, int pixelSize);

    // The CJK language a line asks for: kana means Japanese, hangul Korean; otherwise the hint.
    static std::string CjkLanguage(std::u32string_view text, const std::string& hint);

  private:
    FontFace FaceFor(TextScript script, const std::string& family, const std::string& cjkLanguage);
    const FontFace& Locate(const std::string& family, const std::string& language);
    TTF_Font* Open(const FontFace& face, int pixelSize);
    static bool Covers(TTF_Font* font, std::u32string_view text);

    std::map<std::pair<std::string, std::string>, FontFace> located_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace vantrek
