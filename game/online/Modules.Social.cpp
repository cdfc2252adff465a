/*
 * Opens the share dialog with the player's score in its text and unlocks the reward character from
 * the dialog's callback. The unlock list doubles as the record that the reward was given.
 */
#include <algorithm>

#include "engine/compat/Compat.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/Modules.h"

namespace vantrek {

bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

void Modules::ClickShareFB() {
    SocialNetwork* network = SocialNetwork::Current();
    if (!network) return;
    const std::string description =
        LanguageLabel::Current(AllLanguages::menuInforDetail) + ". " +
        (LanguageLabel::Current(AllLanguages::menuInforStart) + " " + ShortestFloatText(totalScore) + " " +
         LanguageLabel::Current(AllLanguages::menuInforEnd));
    network->ShareLink(linkChange + linkStoreGame, "Plovix", description, linkIconGame, RewardShareFB);
}

void Modules::RewardShareFB(const SocialNetwork::DialogResult&) {
    // A repeated share ends here, so the code is not listed twice.
    if (CheckReceivedFB()) return;
    listHeroUnlock.push_back(codeHeroReward);
    SaveListHeroUnlock();
}

}  // namespace vantrek
