/*
 * Asks fontconfig for the installed face closest to a name and language, and returns its file and
 * index. With no match the file stays empty and the index 0.
 */
#include "render/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace vantrek {

FontFace FontLocator::Find(const std::string& family, const std::string& language) {
    // A fontconfig name, so layouts may write "Noto Sans:bold".
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) pattern = FcPatternCreate();
    if (!language.empty())
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    // These two substitutions have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontFace face;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace vantrek
