#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The look of a button that can be switched off: it stops taking clicks and takes the disabled colours.
//
// JSON: {"type": "ButtonStatus", "myBackground": "...", "myText": "...", "myIcon": "...",
//        "enableColorBackground": "#FFFFFF", "disableColorBackground": "#808080",
//        "enableColorText": "#FFFFFF", "disableColorText": "#C0C0C0"}
class ButtonStatus : public Component {
    VANTREK_COMPONENT(ButtonStatus)
    static void Reflect(ClassBuilder<ButtonStatus>& t);

    Ref<Image> myBackground;
    Ref<Text> myText;
    Ref<Image> myIcon;
    Color enableColorBackground = Color::white();
    Color disableColorBackground{0.5f, 0.5f, 0.5f, 1};
    Color enableColorText = Color::white();
    Color disableColorText{0.75f, 0.75f, 0.75f, 1};

    void Enable() { Apply(true); }
    void Disable() { Apply(false); }

  private:
    void Apply(bool usable);
};

}  // namespace vantrek
