#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

// Labels filled in the current language (`Modules::indexLanguage`): the title font (list A) or the body
// font (list B) of the language and the key's text. A missing label is skipped, and a language without
// a font in the lists keeps the label's own font.
struct LanguageLabel {
    static void Title(Text* label, const LanguageTextList& key);
    static void Body(Text* label, const LanguageTextList& key);
    // Only the font, for labels whose text is a number or is written elsewhere.
    static void TitleFont(Text* label);
    static void BodyFont(Text* label);

    // The key's text in the current language, "" when the key has no entry for it.
    static const std::string& Current(const LanguageTextList& key);
    // A language's title font, "" when the list has none for it.
    static const std::string& FontA(int language);
};

}  // namespace vantrek
