// The values derived from the active mission and challenge, and their panels on the head-up display.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/SavedNumber.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

// Gives an empty text for an index past the end, so a short record never reads out of bounds. The
// empty text is static because the result is a reference that must outlive the call.
const std::string& Field(const std::vector<std::string>& fields, std::size_t index) {
    static const std::string none;
    return index < fields.size() ? fields[index] : none;
}

// "min,max" as two integers; a missing half reads as 0.
std::pair<int, int> RangeOf(const std::string& text) {
    // "5,20" gives 5 and 20. Without a comma, `substr(0, npos)` takes the whole text as the low
    // half and the high half stays empty.
    const std::size_t comma = text.find(',');
    const std::string low = text.substr(0, comma);
    const std::string high = comma == std::string::npos ? "" : text.substr(comma + 1);
    return {Modules::IntParseFast(low), Modules::IntParseFast(high)};
}

}  // namespace

// With no active mission the derived values keep what they held. A record "0;0;3;20;1;500" gives
// item 3, 20 to collect, reward kind 1 and amount 500, with progress back at zero.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    const std::vector<std::string> fields = SavedNumber::Split(dataMissionsUse);
    indexItemMissions = IntParseFast(Field(fields, 2));
    totalItemMissions = IntParseFast(Field(fields, 3));
    indexBonusMissions = IntParseFast(Field(fields, 4));
    totalBonusMissions = IntParseFast(Field(fields, 5));
    runItemMissions = 0;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    const std::vector<std::string> fields = SavedNumber::Split(dataChallengeUse);
    // Letters are appended below, so the previous word must go first.
    listTextRequire.clear();
    for (char letter : Field(fields, 2))
        listTextRequire.emplace_back(1, letter);
    listTextColect.clear();
    indexBonusChallenge = IntParseFast(Field(fields, 3));
    const auto [low, high] = RangeOf(Field(fields, 4));
    // Drawn again on each call, so resetting the same challenge can change its reward.
    totalBonusChallenge = Random::Range(low, high);
}

void Modules::UpdateValueMissions() {
    GameObject* panel = panelMissions.Get();
    if (!panel) return;
    // The index comes from the saved record, so it is checked against the list; one out of range
    // leaves the icon as it was.
    if (GameObject* icon = GetChildGameObject(panel, "IconMissions");
        icon && indexItemMissions >= 0 && indexItemMissions < static_cast<int>(listMissions.size())) {
        if (auto* image = icon->GetComponent<Image>())
            image->SetSprite(listMissions[static_cast<std::size_t>(indexItemMissions)].icon);
    }
    // The label is nested in a parent of the same name, hence the double lookup.
    GameObject* inner = GetChildGameObject(GetChildGameObject(panel, "TextMissions"), "TextMissions");
    if (Text* progress = inner ? inner->GetComponent<Text>() : nullptr)
        progress->text = std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions);
}

void Modules::UpdateValueChallenge() {
    GameObject* content = GetChildGameObject(panelChallenge.Get(), "Content");
    GameObject* first = GetChildGameObject(content, "Text");
    if (!first) return;
    // The child named "Text" stays as the template for the letters; children with other names are
    // removed before the word is laid out again.
    for (GameObject* child : content->children()) {
        if (child->name != "Text") content->world().Destroy(child);
    }
    constexpr Color kWaiting{138 / 255.0f, 151 / 255.0f, 176 / 255.0f, 1};
    constexpr Color kCollected{1, 235 / 255.0f, 4 / 255.0f, 1};
    for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
        // The first letter reuses the template, so a word of four letters makes three copies.
        GameObject* letter = i == 0 ? first : content->world().Instantiate(*first, content);
        if (auto* text = letter->GetComponent<Text>()) {
            text->text = listTextRequire[i];
            // Only the number collected counts, as letters are taken in order: with 2 of 5
            // collected, letters 0 and 1 get the collected colour and the rest the waiting one.
            text->color = i < listTextColect.size() ? kCollected : kWaiting;
        }
    }
}

}  // namespace vantrek
