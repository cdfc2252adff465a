/*
 * Fills the two-line banner with texts in the current language and a gradient colour for the kind
 * of message, then restarts it. The kind shown last is remembered in oldTypeMessage, which decides
 * whether the next call may replace a banner that is still up.
 */
#include "game/session/Modules.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

namespace {

std::string InLanguage(const LanguageTextList& texts) {
    auto language = static_cast<size_t>(Modules::indexLanguage);
    // A negative index turns into a very large size_t, so it fails this test too and gives an
    // empty text.
    return language < texts.size() ? texts[language] : "";
}

// The font is set together with the text because it depends on the language as well. A missing
// line, label or gradient is skipped.
void SetLine(GameObject* line, const std::string& text, Color endColour) {
    if (!line) return;
    if (auto* label = line->GetComponent<Text>()) {
        label->text = text;
        label->font = InLanguage(AllLanguages::listFontLangA);
    }
    if (auto* gradient = line->GetComponent<UIGradient>()) gradient->bottomColor = endColour;
}

}  // namespace

void Modules::ShowMessageBonusRoad(int typeMessage) {
    GameObject* panel = panelTextEffectBonus.Get();
    if (!panel) return;
    // A win or loss banner is not covered by the road's.
    if (panel->activeSelf() && (oldTypeMessage == 0 || oldTypeMessage == 1)) return;
    // Orange and the bonus road texts are the default for every type other than 0 and 1.
    Color colour{1, 0.59f, 0, 1};
    std::string top = InLanguage(AllLanguages::playBonus);
    std::string bottom = InLanguage(AllLanguages::playRoad);
    if (typeMessage == 1) {
        colour = Color{1, 0, 0, 1};
        top = InLanguage(AllLanguages::playLoseTop);
        bottom = InLanguage(AllLanguages::playLoseDown);
    } else if (typeMessage == 0) {
        colour = Color{0, 1, 0, 1};
        top = InLanguage(AllLanguages::playWinTop);
        bottom = InLanguage(AllLanguages::playWinDown);
    }
    // Switching the banner on starts its animation from the first state.
    panel->SetActive(false);
    panel->SetActive(true);
    // The text lines are the first two children of the panel's second child, so the order of
    // children in the scene matters.
    GameObject* lines = panel->childCount() > 1 ? panel->child(1) : nullptr;
    SetLine(lines && lines->childCount() > 0 ? lines->child(0) : nullptr, top, colour);
    SetLine(lines && lines->childCount() > 1 ? lines->child(1) : nullptr, bottom, colour);
    oldTypeMessage = typeMessage;
}

}  // namespace vantrek
