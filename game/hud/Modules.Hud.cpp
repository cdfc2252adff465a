// The head-up display's "+n" pop-ups and the countdown panels of the power-ups.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/PanelShowUseItem.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

// A parent without the named child, or a child without a Text, is skipped. SetPanelShowItem relies
// on this when it has no template and makes a bare object with no labels.
void SetChildText(GameObject& parent, const char* child, const std::string& value) {
    if (GameObject* label = Modules::GetChildGameObject(&parent, child))
        if (Text* text = label->GetComponent<Text>()) text->text = value;
}

// Returns the lowest slot number that is not in use: {0, 2} gives 1 and an empty list gives 0. The
// loop ends because a list of n numbers cannot cover all of 0 to n.
int ChooseSlot(const std::vector<int>& used) {
    int slot = 0;
    while (std::find(used.begin(), used.end(), slot) != used.end())
        ++slot;
    return slot;
}

}  // namespace

// The location is read in the parent's local space, not the world's. The copy is handed to a
// delayed Destroy, so the caller has nothing to clean up.
void Modules::ShowPanelEffectAddPoint(int pointAdd, Vector3 location, GameObject* parent, float timeDestroy) {
    GameObject* original = panelEffectAddPoint.Get();
    if (!original || !parent) return;
    GameObject* copy = original->world().Instantiate(*original, parent);
    copy->transform.localPosition = location;
    copy->transform.localRotation = Quaternion::identity();
    copy->SetActive(true);
    SetChildText(*copy, "TextXPoint", "+" + std::to_string(pointAdd));
    copy->world().Destroy(copy, timeDestroy);
}

// Keeps one timer per kind of power-up: taking the same kind again restarts its timer where it
// stands, and only a new kind adds a panel in the lowest free slot.
void Modules::SetPanelShowItem(TypeItems codeItem, const std::string& icon) {
    GameObject* column = containMesItems.Get();
    if (!column) return;
    std::vector<int> used;
    for (GameObject* child : column->children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        // A timer already marked for destruction is passed over, so it is neither restarted nor
        // counted as holding its slot.
        if (!panel || child->destroyPending()) continue;
        if (panel->codeItemNow == codeItem) {
            if (auto* machine = child->GetComponent<Animator>()) {
                // Both triggers are cleared first, so that a TriClose still waiting cannot play
                // after the panel is opened again.
                machine->ResetTrigger("TriOpen");
                machine->ResetTrigger("TriClose");
                machine->SetTrigger("TriOpen");
            }
            panel->ResetTime(GetTimeItemUse(codeItem));
            return;
        }
        used.push_back(panel->numberSlot);
    }
    const int slot = ChooseSlot(used);
    GameObject* look = panelShowEatItems.Get();
    GameObject* copy =
        look ? look->world().Instantiate(*look, column) : column->world().CreateObject("ItemTimer", column);
    copy->transform.localPosition = PanelShowUseItem::PlaceOfSlot(slot);
    copy->transform.localRotation = Quaternion::identity();
    // The copy stays off until its fields are filled: Awake draws the duration from timeUseItem,
    // and the default of that field would give zero seconds.
    copy->SetActive(false);
    auto* panel = copy->AddComponent<PanelShowUseItem>();
    panel->numberSlot = slot;
    panel->codeItemNow = codeItem;
    panel->timeUseItem = GetTimeItemUse(codeItem);
    if (GameObject* iconObject = GetChildGameObject(copy, "Icon"))
        if (Image* image = iconObject->GetComponent<Image>()) image->sprite = icon;
    // Only the hoverboard shows a number, one less than totalSkis (3 shows "2"); for the other
    // kinds the label is emptied, which also removes any text the template carried.
    SetChildText(*copy, "Number", codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : "");
    copy->SetActive(true);
    if (auto* machine = copy->GetComponent<Animator>()) machine->SetTrigger("TriOpen");
}

}  // namespace vantrek
