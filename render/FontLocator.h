#pragma once

#include <string>

namespace vantrek {

// A face in a font file; collections (.ttc) hold several, told apart by index.
struct FontFace {
    std::string file;
    int index = 0;
    bool operator==(const FontFace&) const = default;
};

// Finds installed fonts through fontconfig, so the game ships no font files.
class FontLocator {
  public:
    // The best face for a fontconfig name ("Noto Sans", "Noto Sans:bold") and, optionally, a language ("ja",
    // "ko", "zh-cn", "ar"): the language picks the right face of a CJK collection.
    static FontFace Find(const std::string& family, const std::string& language = "");
};

}  // namespace vantrek
