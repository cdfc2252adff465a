/*
 * Chooses fonts and texts by language index for the other labels of the game. Title and Body set
 * the font first and then the text, and every lookup goes through Entry, which answers an index
 * outside the list with an empty string.
 */
#include "game/localisation/LanguageLabel.h"

#include "game/session/Modules.h"

namespace vantrek {
namespace {

const std::string& Entry(const LanguageTextList& list, int index) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : none;
}

void SetFont(Text* label, const std::string& font) {
    // An empty font means the list has no entry, so the label's font stays.
    if (label && !font.empty()) label->font = font;
}

}  // namespace

const std::string& LanguageLabel::Current(const LanguageTextList& key) {
    return Entry(key, Modules::indexLanguage);
}

const std::string& LanguageLabel::FontA(int language) {
    return Entry(AllLanguages::listFontLangA, language);
}

void LanguageLabel::TitleFont(Text* label) {
    SetFont(label, FontA(Modules::indexLanguage));
}

void LanguageLabel::BodyFont(Text* label) {
    SetFont(label, Entry(AllLanguages::listFontLangB, Modules::indexLanguage));
}

void LanguageLabel::Title(Text* label, const LanguageTextList& key) {
    if (!label) return;
    TitleFont(label);
    label->text = Current(key);
}

void LanguageLabel::Body(Text* label, const LanguageTextList& key) {
    if (!label) return;
    BodyFont(label);
    label->text = Current(key);
}

}  // namespace vantrek
