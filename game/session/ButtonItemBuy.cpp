/*
 * Handles a tap on a run-start item. ClickButton decides whether the tap counts, then UseOne takes
 * one from the stock, saves it and has the character's HeroController run the item. During the
 * tutorial a head start tap also ends the guide, and RemoveGuide clears its panel a little later.
 * The stocks and the guide's progress live in Modules; the button itself holds only its code.
 */
#include "game/session/ButtonItemBuy.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIBody2D.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonItemBuy);

void ButtonItemBuy::Reflect(ClassBuilder<ButtonItemBuy>& t) {
    t.Field("codeItem", &ButtonItemBuy::codeItem);
    t.Method("ClickButton", &ButtonItemBuy::ClickButton)
        .Method("AddForeDown", &ButtonItemBuy::AddForeDown)
        .Method("RemoveGuide", &ButtonItemBuy::RemoveGuide);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    const bool tutorial = Modules::gameGuide == "YES";
    if (codeItem == "headStart") {
        if (!Modules::allowUseHoverbike) return;
        if (tutorial) {
            // In the tutorial the tap counts at step 5 alone; at any other step it returns before
            // a head start is spent.
            if (Modules::stepGuide != 5) return;
            Modules::stepGuide = 6;
            if (GameObject* guide = Modules::panelGameGuide.Get()) {
                if (GameObject* text = guide->FindDeep("TextGuide"))
                    LanguageLabel::Title(text->GetComponent<Text>(), AllLanguages::playBeginMove);
                if (GameObject* icon = guide->FindDeep("IconItemBuy"))
                    if (Component* image = icon->GetComponent("Image")) image->SetEnabled(false);
            }
            // Ends the tutorial for good by saving it, but the tap carries on below and still uses
            // a head start if one is left.
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            // The panel keeps showing the new text until this delayed call hides it.
            Invoke("RemoveGuide", 1);
        }
        if (Modules::totalHeadStart >= 1)
            UseOne(Modules::totalHeadStart, &Modules::SaveHeadStart, "hoverbike");
    } else if (codeItem == "scoreBooster" && !tutorial && Modules::totalScoreBooster >= 1) {
        UseOne(Modules::totalScoreBooster, &Modules::SaveScoreBooster, "scoreBooster");
    }
}

// `stock` refers to the counter in Modules, so it must drop before save() runs. Callers check for
// at least 1 first. Going from 1, the label shows 0 and the closing trigger fires after the item
// has started.
void ButtonItemBuy::UseOne(int& stock, void (*save)(), const char* item) {
    stock -= 1;
    save();
    if (GameObject* number = gameObject().FindDeep("Number"))
        if (auto* label = number->GetComponent<Text>()) label->text = std::to_string(stock);
    GameObject* character = Modules::mainCharacter.Get();
    const float x = character ? character->transform.position().x : 0;
    CallOn(character, "HeroController", "RunFunctionItem", {item, x, true});
    if (stock <= 0) {
        stock = 0;
        FireTrigger(&gameObject(), "TriClose");
    }
}

// Pushes only siblings that carry this component with another code, so this button, and any other
// with the same code, stays put.
void ButtonItemBuy::AddForeDown() {
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    for (GameObject* other : parent->children()) {
        auto* button = other->GetComponent<ButtonItemBuy>();
        if (!button || button->codeItem == codeItem) continue;
        if (auto* body = other->GetComponent<UIBody2D>()) body->AddForce({1, -7000});
    }
}

// Hides the guide first, then lets the main page, if there is one, show its missions.
void ButtonItemBuy::RemoveGuide() {
    SetShown(Modules::panelGameGuide.Get(), false);
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ShowMissionsChallenge();
}

}  // namespace vantrek
