#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace vantrek {

// A shop row that folds open to show its details: a click unfolds a folded row (folding the one open
// before) or folds an open one, over `timeRun` fixed steps, growing the row's preferred height from
// `minHeightItem` to `maxHeightItem`. A row pressed low on the screen pushes the list up as it opens, so
// its details stay in view. The list's scroll view holds still while a row unfolds. A click while the
// row moves is ignored.
//
// JSON: {"type": "ButtonDownItem", "listItems": "...", "minHeightItem": 80, "maxHeightItem": 160,
//        "timeRun": 10, "objParent": "...", "myScrollrect": "...", "pointWorld": -1}
class ButtonDownItem : public Component {
    VANTREK_COMPONENT(ButtonDownItem)
    static void Reflect(ClassBuilder<ButtonDownItem>& t);

    Ref<GameObject> listItems;
    float minHeightItem = 80;
    float maxHeightItem = 160;
    int timeRun = 10;
    bool statusOpen = false;
    Ref<GameObject> objParent;
    Ref<ScrollRect> myScrollrect;
    float pointWorld = -1;
    float originElas = 0;
    float originDeceler = 0;
    Ref<LayoutElement> layoutEdit;
    float stepRun = 0;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;
    bool pullUp = false;

    void Awake() override;
    void FixedUpdate() override;

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    void CloseItemOther();
    void TurnOffEffectScroll();
    void TurnOnEffectScroll();

  private:
    void StartRun(int direction);
};

}  // namespace vantrek
