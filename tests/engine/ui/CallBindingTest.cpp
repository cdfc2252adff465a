/*
 * Checks calls that a layout binds to UI events, from the JSON text to the method that runs. Load
 * writes a scene with a button and a slider, loads it into the world and finds the Recorder that
 * the bindings call. Taps and value changes then fire the events, and the tests read what the
 * Recorder noted. Faulty bindings must fail either at load or, where the component is not named,
 * at the call.
 */
#include <gmock/gmock.h>

#include "engine/core/ContentError.h"
#include "engine/core/ContentLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/Recorder.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::Recorder;
using test::TempContent;
using test::UiFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The argument is pasted in as the button's onClick value, so it must be a complete JSON array;
// "[]" binds nothing. The slider's own binding is fixed.
std::string Scene(const std::string& buttonCalls) {
    return R"({"objects": [
      {"name": "Receiver", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "Buy", "components": [
          {"type": "RectTransform", "sizeDelta": [120, 60]},
          {"type": "Image", "sprite": "ButtonGreen"},
          {"type": "Button", "onClick": )" +
           buttonCalls + R"(}]},
        {"name": "Level", "components": [
          {"type": "RectTransform", "sizeDelta": [200, 40], "anchoredPosition": [0, -200]},
          {"type": "Image"},
          {"type": "Slider", "value": 0.5,
           "onValueChanged": [{"target": "/Receiver", "component": "Recorder", "method": "Value"}]}]}
      ]}
    ]})";
}

class CallBinding : public UiFixture {
  protected:
    void Load(const std::string& calls) {
        content =
            std::make_unique<TempContent>(std::initializer_list<std::pair<const std::string, std::string>>{
                {"scenes/Page.json", Scene(calls)}});
        library = std::make_unique<ContentLibrary>(content->root());
        // The world is handed a bare pointer, so the library is kept in a member and not in a
        // local of Load.
        world.SetContent(library.get());
        world.LoadSceneNow("Page");
        Frame();
        receiver = world.Find("/Receiver")->GetComponent<Recorder>();
    }

    std::unique_ptr<TempContent> content;
    std::unique_ptr<ContentLibrary> library;
    Recorder* receiver = nullptr;
};

TEST_F(CallBinding, AClickMakesTheBoundCallsInOrderWithTheirArguments) {
    Load(R"([{"target": "/Receiver", "component": "Recorder", "method": "Say", "argument": "ButtonHeroClick"},
             {"target": "/Receiver", "component": "Recorder", "method": "CountBy", "argument": 3},
             {"target": "/Receiver", "method": "Hit"},
             {"target": "/Receiver", "component": "Recorder", "method": "Say", "argument": 7}])");
    Tap({240, 400});
    EXPECT_THAT(receiver->said, ElementsAre("ButtonHeroClick", "7"));
    // CountBy adds 3 and Hit adds 1. The number 7 bound to Say arrives as the text "7".
    EXPECT_EQ(receiver->hits, 4);
}

TEST_F(CallBinding, ASliderPassesItsNewValueWhenItChanges) {
    Load("[]");
    auto* slider = world.Find("/Canvas/Level")->GetComponent<Slider>();
    // The button's centre is at (240, 400). The slider sits 200 lower and is 200 wide, so its
    // right end is at x = 240 + 100 and y = 400 - 200.
    Tap({340, 200});  // the right end of the slider
    EXPECT_THAT(receiver->values, ElementsAre(1.0f));
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->SetValue(3.6f);  // rounds to 4: a change
    slider->SetValue(4.4f);  // rounds to 4 too: no change, no call
    // Limited to maxValue, so the call passes 10.
    slider->SetValue(99);
    EXPECT_THAT(receiver->values, ElementsAre(1.0f, 4.0f, 10.0f));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(slider->value, 2);
    EXPECT_EQ(receiver->values.size(), 3u);
}

TEST_F(CallBinding, MisspeltBindingsFailWhenTheLayoutLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"target": "/Receiver", "component": "Recorderr", "method": "Hit"}])",
         "unknown component 'Recorderr'"},
        {R"([{"target": "/Receiver", "component": "Recorder", "method": "Hitt"}])",
         "Recorder has no method Hitt"},
        {R"([{"component": "Recorder", "method": "Hit"}])", "a call needs a \"target\""},
        {R"([{"target": "/Nobody", "method": "Hit"}])", "/Nobody"},
        {R"([{"target": "/Receiver", "method": "Hit", "args": [1]}])", "unknown field 'args'"},
        {R"([{"target": "/Receiver", "method": "Hit", "argument": [1]}])", "a text, a number or true/false"},
    };
    for (const auto& [calls, message] : cases) {
        try {
            Load(calls);
            ADD_FAILURE() << "loaded " << calls;
        } catch (const ContentError& e) {
            // The error must name both the mistake and the field it stands in, so that an author
            // can find it in the layout.
            EXPECT_THAT(e.what(), HasSubstr(message));
            EXPECT_THAT(e.what(), HasSubstr("onClick"));
        }
    }
}

TEST_F(CallBinding, ACallThatNoComponentOfItsTargetAnswersIsAnError) {
    // Without a component the receivers are only known when the call is made.
    Load(R"([{"target": "/Receiver", "method": "Hitt"}])");
    test::ExpectLoggedError misspelt("SendMessage Hitt has no receiver on /Receiver");
    Tap({240, 400});
    EXPECT_EQ(receiver->hits, 0);
}

TEST_F(CallBinding, ACopiedRowCallsIntoItsOwnCopy) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = Element(canvas, "Row", {}, {100, 50});
    auto* rowLog = row->AddComponent<Recorder>();
    row->AddComponent<Image>();
    row->AddComponent<Button>()->onClick.calls = {CallOf(row, "Recorder", "Hit")};
    // The row's call targets the row itself. Copying has to redirect that target to the copy, or a
    // tap on the copy would count on the original.
    GameObject* copy = world.Instantiate(*row, canvas);
    // Moves the copy clear of the row, which is 50 high, so that a tap hits just one of the two
    // buttons.
    copy->GetComponent<RectTransform>()->anchoredPosition = {0, 200};
    Frame();
    EXPECT_EQ(FieldTraits<UIEvent>::Get(copy->GetComponent<Button>()->onClick)[0]["target"], copy->Path());

    Tap(Centre(copy));
    EXPECT_EQ(copy->GetComponent<Recorder>()->hits, 1);
    EXPECT_EQ(rowLog->hits, 0);
    // A target that is gone is skipped.
    row->GetComponent<Button>()->onClick.calls[0].target = Ref<GameObject>(copy);
    world.Destroy(copy);
    Frame();
    Tap(Centre(row));
    // The original's call now points at the destroyed copy, and it must not fall back to the row's
    // own Recorder.
    EXPECT_EQ(rowLog->hits, 0);
}

}  // namespace
}  // namespace vantrek
