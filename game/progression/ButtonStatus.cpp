/*
 * Switches a button between usable and unusable, in its response to clicks and in its colours
 * together. Enable and Disable both go through Apply, which sets everything from one flag, so
 * repeating a call changes nothing further. Neither runs by itself at start, so the initial look
 * holds until one is called.
 */
#include "game/progression/ButtonStatus.h"

#include "engine/ui/Button.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ButtonStatus);

void ButtonStatus::Reflect(ClassBuilder<ButtonStatus>& t) {
    t.Field("myBackground", &ButtonStatus::myBackground)
        .Field("myText", &ButtonStatus::myText)
        .Field("myIcon", &ButtonStatus::myIcon, Optional{"a button with a caption only"})
        .Field("enableColorBackground", &ButtonStatus::enableColorBackground)
        .Field("disableColorBackground", &ButtonStatus::disableColorBackground)
        .Field("enableColorText", &ButtonStatus::enableColorText)
        .Field("disableColorText", &ButtonStatus::disableColorText)
        .Method("Enable", &ButtonStatus::Enable)
        .Method("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Apply(bool usable) {
    // Each part is optional: a missing one is skipped and the others still change.
    if (auto* button = gameObject().GetComponent<Button>()) button->interactable = usable;
    if (Image* background = myBackground.Get())
        background->color = usable ? enableColorBackground : disableColorBackground;
    const Color foreground = usable ? enableColorText : disableColorText;
    if (Text* text = myText.Get()) text->color = foreground;
    if (Image* icon = myIcon.Get()) icon->color = foreground;
}

}  // namespace vantrek
