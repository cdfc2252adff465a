/*
 * Edits a line of UTF-8 text by whole characters and mirrors it into labels. A click asks UIInput
 * for the focus, Type applies typed characters to the text, and LateUpdate shows the result. The
 * limit counts code points, not bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(InputField);

namespace {

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

// The length in bytes of the UTF-8 character that starts at `at`.
size_t CharacterLength(std::string_view s, size_t at) {
    // Starts one byte on, so the result is at least 1 and the loops that step by it always
    // advance.
    size_t end = at + 1;
    while (end < s.size() && IsContinuationByte(s[end]))
        ++end;
    return end - at;
}

void EraseLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuationByte(s.back()))
        s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Reflect(ClassBuilder<InputField>& t) {
    t.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("interactable", &InputField::interactable)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::ActivateInputField() {
    if (!interactable || !isActiveAndEnabled()) return;
    if (auto* input = world().GetSystem<UIInput>()) input->Focus(this);
}

void InputField::DeactivateInputField() {
    // Only the focused field may clear the focus; otherwise it would end the editing of another
    // one.
    if (focused_)
        if (auto* input = world().GetSystem<UIInput>()) input->Focus(nullptr);
}

void InputField::SetText(const std::string& newText) {
    text = newText;
    if (characterLimit <= 0) return;
    size_t end = 0;
    // With limit 2, "aéb" is cut after 1 + 2 = 3 bytes, never inside the é.
    for (int count = 0; end < text.size() && count < characterLimit; ++count)
        end += CharacterLength(text, end);
    text.resize(end);
}

void InputField::Type(std::string_view typed) {
    for (size_t i = 0; i < typed.size();) {
        size_t len = CharacterLength(typed, i);
        char c = typed[i];
        if (c == '\b') {
            // Handled before the limit is checked, so erasing still works in a full field.
            EraseLastCharacter(text);
        } else if (c == '\n' || c == '\r') {
            DeactivateInputField();
            // Whatever follows the line end in the same input is dropped.
            return;
        } else if (static_cast<unsigned char>(c) >= 0x20 &&
                   (characterLimit <= 0 || CharacterCount(text) < static_cast<size_t>(characterLimit))) {
            text += typed.substr(i, len);
        }
        i += len;
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void InputField::LateUpdate() {
    // Copied every frame, so a direct write to `text` shows up as well.
    if (Text* shown = textComponent.Get()) shown->text = text;
    if (Text* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

}  // namespace vantrek
