/*
 * Counts down before the game clock runs again. StartCount clones the number template under the
 * holder and gives the copy its start value and a link back to the holder. Each UpdateValueCount
 * call then lowers and redraws the number, and the last one hides the holder and destroys the
 * copy, so every count-down begins with a fresh clone.
 */
#include "game/session/MessageTimeCount.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/MessagePauseGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageTimeCount);
VANTREK_REGISTER_COMPONENT(UpdateCountTime);

void MessageTimeCount::Reflect(ClassBuilder<MessageTimeCount>& t) {
    t.Field("effectTimeShow", &MessageTimeCount::effectTimeShow,
            Optional{"handed over by the pause box as it resumes"})
        .Field("pointShow", &MessageTimeCount::pointShow)
        .Field("numberBegin", &MessageTimeCount::numberBegin)
        .Field("textStartIn", &MessageTimeCount::textStartIn);
    t.Method("StartCount", &MessageTimeCount::StartCount);
}

void MessageTimeCount::StartCount() {
    LanguageLabel::Title(textStartIn.Get(), AllLanguages::playStartIn);
    const GameObject* number = effectTimeShow.Get();
    if (!number) return;
    GameObject* copy = world().Instantiate(*number, &gameObject(), pointShow, false);
    copy->SetActive(true);
    if (auto* count = copy->GetComponent<UpdateCountTime>()) {
        // The copy needs this link to hide the holder when it finishes.
        count->parentMe = Ref<GameObject>(&gameObject());
        // Start draws timeBegin, so the holder's value has to replace the default before then.
        count->timeBegin = numberBegin;
    }
}

void UpdateCountTime::Reflect(ClassBuilder<UpdateCountTime>& t) {
    t.Field("parentMe", &UpdateCountTime::parentMe)
        .Field("timeBegin", &UpdateCountTime::timeBegin)
        .Field("myText", &UpdateCountTime::myText);
    t.Method("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Start() {
    // A label set in content wins; otherwise the Text on this same object is used.
    if (!myText) myText = Ref<Text>(gameObject().GetComponent<Text>());
    Show();
}

void UpdateCountTime::Show() {
    if (Text* label = myText.Get()) label->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    timeBegin -= 1;
    Show();
    // From 3, the calls leave 2, 1 and 0, and the third goes on to finish. A start value of 0 or
    // less finishes on the first call.
    if (timeBegin > 0) return;
    // A pause box opened during the count-down keeps the game stopped under it.
    if (!MessagePauseGame::IsOpen()) Time::SetTimeScale(1);
    if (GameObject* holder = parentMe.Get()) holder->SetActive(false);
    world().Destroy(&gameObject());
}

}  // namespace vantrek
