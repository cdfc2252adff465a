#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/PointerPressHandler.h"

namespace vantrek {

class Text;

// A one-line text entry. A click focuses it, a press anywhere else ends the editing; while
// focused it takes the characters typed on the keyboard (Input::inputString): "\b" erases the
// last character, "\n" or "\r" ends the editing, other control characters are ignored, and
// nothing is added past characterLimit characters (0: no limit). Each frame the text shows in
// textComponent, and the placeholder label (with its own colour, which the game turns red to
// reject an empty name) shows only while the text is empty.
//
// JSON: {"type": "InputField", "text": "", "characterLimit": 0, "interactable": true,
//        "textComponent": "Text", "placeholder": "Placeholder"}
class InputField : public Component, public PointerPressHandler {
    VANTREK_COMPONENT(InputField)
    static void Reflect(ClassBuilder<InputField>& t);

    std::string text;
    int characterLimit = 0;
    bool interactable = true;
    Ref<Text> textComponent;
    Ref<Text> placeholder;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Sets the text, cut to the character limit.
    void SetText(const std::string& newText);
    // Typed characters as they come from the keyboard (UTF-8).
    void Type(std::string_view typed);

    void OnPointerClick(const PointerEvent&) override;
    void LateUpdate() override;

  private:
    friend class UIInput;
    bool focused_ = false;
};

}  // namespace vantrek
