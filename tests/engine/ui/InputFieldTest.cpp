/*
 * Drives a text field the way a player does: a tap gives it focus, fed text reaches it on the next
 * frame, and enter or a press elsewhere ends the editing. The fixture wires the field to two
 * texts, one showing the content and one shown only while the content is empty.
 */
#include "engine/device/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::UiFixture;

// The lobby's player-name entry: a field with a label for the text and a grey placeholder.
class TextEntry : public UiFixture {
  protected:
    TextEntry() {
        GameObject* canvas = MakeCanvas();
        GameObject* object = Element(canvas, "InputNamePlay", {}, {300, 50});
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        shown = Stretched(object, "Text")->AddComponent<Text>();
        hint = Stretched(object, "Placeholder")->AddComponent<Text>();
        hint->text = "Enter a name...";
        hint->color = {0.5f, 0.5f, 0.5f, 1};
        field->textComponent = shown;
        field->placeholder = hint;
        Frame();
    }

    // Fed text is handled during a frame, so the result can be checked right after this returns.
    void Type(const std::string& typed) {
        Input::FeedText(typed);
        Frame();
    }

    InputField* field;
    Text* shown;
    Text* hint;
};

TEST_F(TextEntry, AClickFocusesTheFieldAndTypedCharactersGoIn) {
    // Without focus the typed text is dropped, not kept for later.
    Type("ignored");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());

    // The centre of the screen, where the field lies.
    Tap({240, 400});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(world.GetSystem<UIInput>()->focusedField(), field);
    Type("Mai");
    Type("\tLê");  // a tab is no character of a name
    EXPECT_EQ(field->text, "MaiLê");
    EXPECT_EQ(shown->text, "MaiLê");
    EXPECT_FALSE(hint->enabled());
    // The hint is hidden by disabling it; its colour must stay as it was.
    EXPECT_EQ(hint->color, (Color{0.5f, 0.5f, 0.5f, 1}));

    Type("\b");  // a two-byte letter goes whole
    EXPECT_EQ(field->text, "MaiL");
    // One more backspace than there are letters: on an empty text it does nothing.
    Type("\b\b\b\b\b");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());

    // What follows the enter in the same feed is lost, since the field has no focus any more.
    Type("Ann\nie");  // enter ends the editing
    EXPECT_EQ(field->text, "Ann");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(TextEntry, APressElsewhereEndsTheEditing) {
    Tap({240, 400});
    // A point below the field, which spans y 375..425.
    Tap({240, 100});
    Type("x");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "");
}

TEST_F(TextEntry, TheCharacterLimitCountsLettersNotBytes) {
    field->characterLimit = 4;
    Tap({240, 400});
    Type("Trần Văn");
    // Four letters but six bytes in UTF-8, so a limit on bytes would have cut it short.
    EXPECT_EQ(field->text, "Trần");
    // Text set from code obeys the same limit as typed text.
    field->SetText("日本語のなまえ");
    EXPECT_EQ(field->text, "日本語の");
    field->interactable = false;
    // The focus from the earlier tap has to go first, or the last check could not tell whether the
    // new tap was refused.
    field->DeactivateInputField();
    Tap({240, 400});
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace vantrek
