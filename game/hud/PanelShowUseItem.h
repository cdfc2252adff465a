#pragma once

// JSON (added at run time): {"type": "PanelShowUseItem", "numberSlot": 0, "codeItemNow": "magnet",
//                            "timeUseItem": [5, 10]}

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/session/TypeItems.h"

namespace vantrek {

class Image;

// The countdown of one active power-up in the head-up display. It counts fixed steps (only in a
// run and, for the ground power-ups, only while no flight is on), shows the time left as a fill and,
// when its time is up or it is told to close, ends the power-up on the character.
class PanelShowUseItem : public Component {
    VANTREK_COMPONENT(PanelShowUseItem)
    static void Reflect(ClassBuilder<PanelShowUseItem>& t);

    // The timers stand three to a row along the bottom edge, below the run-start buttons; a slot's
    // place in the band, from the left of the bottom row.
    static Vector3 PlaceOfSlot(int slot);

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    Vector2 timeUseItem{};
    int totalTime = 0;
    int runTimeCool = 0;
    Ref<Image> imgProgressBar;
    bool handleContent = true;

    void Awake() override;
    void FixedUpdate() override;

    void ResetTime(Vector2 newTime);
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    void DestroyPanel();

  private:
    bool Counts() const;
    bool closing_ = false;
};

}  // namespace vantrek
