/*
 * Takes a power-up timer from its drawn duration to its removal. FixedUpdate advances runTimeCool
 * towards totalTime, and once it is there SetClosePanel starts the closing animation and schedules
 * DestroyPanel. RemovePanel joins the same path early by moving the count to its end. DestroyPanel
 * tells the hero, closes the gap in the row of timers and destroys the object. When the game is
 * over the object is destroyed at once, without the hero being told.
 */
#include "game/hud/PanelShowUseItem.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PanelShowUseItem);

// DestroyPanel is bound here under the same string that SetClosePanel hands to Invoke, so the two
// names must change together.
void PanelShowUseItem::Reflect(ClassBuilder<PanelShowUseItem>& t) {
    t.Field("numberSlot", &PanelShowUseItem::numberSlot)
        .Field("codeItemNow", &PanelShowUseItem::codeItemNow)
        .Field("timeUseItem", &PanelShowUseItem::timeUseItem)
        .Field("totalTime", &PanelShowUseItem::totalTime)
        .Field("runTimeCool", &PanelShowUseItem::runTimeCool)
        .Field("imgProgressBar", &PanelShowUseItem::imgProgressBar)
        .Field("handleContent", &PanelShowUseItem::handleContent)
        .Method("RemovePanel", &PanelShowUseItem::RemovePanel)
        .Method("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

// The middle column lies at x = 0: slot 0 is at (-158, 0), slot 2 at (158, 0) and slot 4 at (0,
// 50). The row relies on integer division.
Vector3 PanelShowUseItem::PlaceOfSlot(int slot) {
    constexpr int kPerRow = 3;
    constexpr float kColumn = 158, kRow = 50;
    return {static_cast<float>(slot % kPerRow - 1) * kColumn, static_cast<float>(slot / kPerRow) * kRow, 0};
}

// Without a "RunTime" child the bar reference stays empty and the countdown runs on with nothing
// drawn.
void PanelShowUseItem::Awake() {
    ResetTime(timeUseItem);
    if (GameObject* bar = Modules::GetChildGameObject(&gameObject(), "RunTime"))
        imgProgressBar = bar->GetComponent<Image>();
}

// Draws a whole number of seconds between x and y and starts the count from zero, so a second
// pick-up gives a full new duration and adds nothing of the old one.
void PanelShowUseItem::ResetTime(Vector2 newTime) {
    timeUseItem = newTime;
    const auto seconds = static_cast<int>(std::nearbyint(Random::Range(newTime.x, newTime.y)));
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
    closing_ = false;
}

// Destroys nothing itself: the next FixedUpdate finds the count at its end and starts closing.
// Passing false closes the panel without DestroyPanel calling the hero.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

// The jetpack and the hoverbike count in every state that reaches this test. The other kinds stand
// still during a rocket, jumper or cable, so a magnet with 100 steps left still has 100
// afterwards.
bool PanelShowUseItem::Counts() const {
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable &&
           Modules::statusGame == StatusGame::play;
}

void PanelShowUseItem::FixedUpdate() {
    if (Modules::statusGame == StatusGame::over) {
        world().Destroy(&gameObject());
        return;
    }
    Image* bar = imgProgressBar.Get();
    // Tested before counting, so with a totalTime of 100 the hundredth counted step empties the
    // bar and the following step starts the close. Counts is not asked here, so RemovePanel also
    // works during a flight.
    if (runTimeCool >= totalTime) {
        if (bar) bar->fillAmount = 0;
        SetClosePanel();
        return;
    }
    if (Counts()) runTimeCool += 1;
    // With 100 of 250 steps counted the fill is 150 / 250 = 0.6. The casts are needed, as integer
    // division would give 0 here.
    if (bar && totalTime > 0)
        bar->fillAmount = static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime);
}

void PanelShowUseItem::SetClosePanel() {
    if (auto* machine = gameObject().GetComponent<Animator>()) machine->SetTrigger("TriClose");
    // FixedUpdate comes here again on each step until the object is gone; the flag keeps those
    // repeats from scheduling further DestroyPanel calls.
    if (closing_) return;
    closing_ = true;
    Invoke("DestroyPanel", 0.3);
}

void PanelShowUseItem::DestroyPanel() {
    if (gameObject().destroyPending()) return;
    GameObject* heroObject = Modules::mainCharacter.Get();
    HeroController* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    // Only the four kinds listed have a removal call on the hero; the others, such as the jetpack,
    // just lose their panel.
    if (handleContent && hero) {
        switch (codeItemNow) {
            case TypeItems::sneaker:
                hero->RemovePowerItem();
                break;
            case TypeItems::magnet:
                hero->RemoveMagnetItem(true);
                break;
            case TypeItems::xpoint:
                hero->RemoveXPointItem();
                break;
            case TypeItems::hoverboard:
                hero->RemoveSkisItem(true);
                break;
            default:
                break;
        }
    }
    // Panels in higher slots move down by one to leave no gap: with slots 0, 1 and 2, removing 1
    // sends 2 to 1 and leaves 0 alone.
    if (GameObject* column = gameObject().parent()) {
        for (GameObject* other : column->children()) {
            auto* panel = other->GetComponent<PanelShowUseItem>();
            if (!panel || panel == this || panel->numberSlot <= numberSlot) continue;
            panel->numberSlot -= 1;
            other->transform.localPosition = PlaceOfSlot(panel->numberSlot);
        }
    }
    world().Destroy(&gameObject());
}

}  // namespace vantrek
