/*
 * Fills the win or lose banner and sets it playing, with an optional bonus below the title. The
 * labels are found by position under the banner's second child, so the order of the children in
 * the scene must match the indices used here.
 */
#include "game/session/Modules.h"
#include "engine/ui/UIGradient.h"
#include "game/localisation/LanguageLabel.h"

namespace vantrek {
namespace {

// Gives null for a missing parent, an index past the end or a child without a text, so callers can
// skip that label.
Text* LabelAt(GameObject* parent, size_t index) {
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->child(index)->GetComponent<Text>();
}

}  // namespace

void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
    GameObject* banner = panelTextEffectWinLose.Get();
    if (!banner) return;
    // Switched on afresh, its machine plays the banner from its first state.
    banner->SetActive(false);
    banner->SetActive(true);
    GameObject* lines = banner->childCount() > 1 ? banner->child(1) : nullptr;
    const std::string& font = LanguageLabel::FontA(indexLanguage);
    if (Text* title = LabelAt(lines, 0)) {
        auto* gradient = title->gameObject().GetComponent<UIGradient>();
        // 0 is a win in green and 1 a loss in red; other values keep the present title and colour
        // and change at most the font.
        if (typeMessage == 0 || typeMessage == 1) {
            if (gradient) gradient->bottomColor = typeMessage == 1 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
            title->text = LanguageLabel::Current(typeMessage == 1 ? AllLanguages::playYouLose
                                                                  : AllLanguages::playYouWin);
        }
        if (!font.empty()) title->font = font;
    }
    Text* bonusTitle = LabelAt(lines, 1);
    Text* bonusAmount = LabelAt(lines, 2);
    // A title with a bonus of 50 shows "+50" and the word for coins. With a bonus of 0 both labels
    // are switched off, so an earlier bonus does not linger.
    const bool withBonus = !textTitle.empty() && valueBonus >= 1;
    for (Text* label : {bonusTitle, bonusAmount}) {
        if (!label) continue;
        label->gameObject().SetActive(withBonus);
        if (withBonus && !font.empty()) label->font = font;
    }
    // The bonus was paid when the race was decided; the banner only tells of it.
    if (withBonus) {
        if (bonusTitle) bonusTitle->text = textTitle;
        if (bonusAmount)
            bonusAmount->text =
                "+" + std::to_string(valueBonus) + " " + LanguageLabel::Current(AllLanguages::playCoins);
    }
}

}  // namespace vantrek
