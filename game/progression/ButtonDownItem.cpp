/*
 * Animates a list row between a folded and an unfolded height. A click only records a direction
 * and restarts the step counter; FixedUpdate then does the movement and settles the final state.
 * `mesRun` marks a row in motion and blocks new clicks, while `statusOpen` keeps its old value
 * until the movement ends. Unfolding also starts the fold of other open rows and suspends the
 * scroll view's elasticity and deceleration until it is done.
 */
#include "game/progression/ButtonDownItem.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonDownItem);

void ButtonDownItem::Reflect(ClassBuilder<ButtonDownItem>& t) {
    t.Field("listItems", &ButtonDownItem::listItems)
        .Field("minHeightItem", &ButtonDownItem::minHeightItem)
        .Field("maxHeightItem", &ButtonDownItem::maxHeightItem)
        .Field("timeRun", &ButtonDownItem::timeRun)
        .Field("statusOpen", &ButtonDownItem::statusOpen)
        .Field("objParent", &ButtonDownItem::objParent)
        .Field("myScrollrect", &ButtonDownItem::myScrollrect)
        .Field("pointWorld", &ButtonDownItem::pointWorld)
        .Method("ButtonClick", &ButtonDownItem::ButtonClick)
        .Method("ButtonDown", &ButtonDownItem::ButtonDown)
        .Method("ButtonUp", &ButtonDownItem::ButtonUp)
        .Method("CloseItemOther", &ButtonDownItem::CloseItemOther)
        .Method("TurnOffEffectScroll", &ButtonDownItem::TurnOffEffectScroll)
        .Method("TurnOnEffectScroll", &ButtonDownItem::TurnOnEffectScroll);
}

void ButtonDownItem::Awake() {
    // These originals must be taken before the first unfold sets both values to zero, as
    // TurnOnEffectScroll restores from them.
    if (ScrollRect* scroll = myScrollrect.Get()) {
        originElas = scroll->elasticity;
        originDeceler = scroll->decelerationRate;
    }
    // Heights 80 and 160 over 10 steps give 8 a step. A `timeRun` of zero gives a step of 0, and
    // the first FixedUpdate of a run jumps straight to the final height.
    stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : 0;
    // The height that changes belongs to the object two levels above the button.
    GameObject* parent = gameObject().parent();
    if (GameObject* row = parent ? parent->parent() : nullptr)
        layoutEdit = row->GetComponent<LayoutElement>();
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen)
        ButtonUp();
    else
        ButtonDown();
}

void ButtonDownItem::StartRun(int direction) {
    typeRun = direction;
    mesRun = true;
    runTime = 0;
}

void ButtonDownItem::ButtonDown() {
    if (mesRun) return;
    StartRun(1);
    TurnOffEffectScroll();
    const float height = static_cast<float>(Screen::height());
    // Scales the pointer's height to the range of `KTCScenes.y` before comparing: y 300 on a
    // screen 1200 high with `KTCScenes.y` 800 gives 200, which is below a `pointWorld` of 250. At
    // the default of -1, a result of zero or more never pushes the list.
    pullUp = height > 0 && Input::pointerPosition().y * Modules::KTCScenes.y / height < pointWorld;
    CloseItemOther();
}

void ButtonDownItem::ButtonUp() {
    if (!mesRun) StartRun(-1);
}

void ButtonDownItem::CloseItemOther() {
    GameObject* list = listItems.Get();
    if (!list) return;
    for (GameObject* row : list->children()) {
        GameObject* elements = row->FindDeep("AllElements");
        GameObject* button = elements ? elements->FindDeep("ButDown") : nullptr;
        ButtonDownItem* other = button ? button->GetComponent<ButtonDownItem>() : nullptr;
        // Rows already moving are left to finish, since restarting one would reset its step count
        // partway. The others fold at their own pace, alongside this row.
        if (other && other != this && other->statusOpen && !other->mesRun) other->StartRun(-1);
    }
}

void ButtonDownItem::TurnOffEffectScroll() {
    if (ScrollRect* scroll = myScrollrect.Get()) {
        scroll->elasticity = 0;
        scroll->decelerationRate = 0;
    }
}

void ButtonDownItem::TurnOnEffectScroll() {
    if (ScrollRect* scroll = myScrollrect.Get()) {
        scroll->elasticity = originElas;
        scroll->decelerationRate = originDeceler;
    }
}

void ButtonDownItem::FixedUpdate() {
    if (!mesRun) return;
    LayoutElement* layout = layoutEdit.Get();
    // With `timeRun` 10, ten calls move the row and the eleventh settles it.
    if (runTime < timeRun) {
        ++runTime;
        if (layout) layout->preferredHeight += static_cast<float>(typeRun) * stepRun;
        RectTransform* pushed = objParent ? objParent->GetComponent<RectTransform>() : nullptr;
        // During a run `statusOpen` still holds the state before it, so false means the row is
        // unfolding. Folding doesn't move the list back.
        if (pushed && !statusOpen && pullUp)
            pushed->anchoredPosition = {0,
                                        pushed->anchoredPosition.y + static_cast<float>(typeRun) * stepRun};
        return;
    }
    statusOpen = typeRun > 0;
    // Sets the exact target, which removes rounding left by the repeated additions.
    if (layout) layout->preferredHeight = statusOpen ? maxHeightItem : minHeightItem;
    // Only an unfolding row turned the effects off, so a folding row leaves them alone; otherwise
    // it could restore them while another row is still opening.
    if (statusOpen) TurnOnEffectScroll();
    mesRun = false;
    pullUp = false;
}

}  // namespace vantrek
