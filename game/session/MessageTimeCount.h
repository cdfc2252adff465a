#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The resume count-down's holder: "Resume in" and a number that counts 3, 2, 1 on real time.
//
// JSON: {"type": "MessageTimeCount", "effectTimeShow": "@Template", "pointShow": [0, -35, 0],
//        "numberBegin": 3, "textStartIn": "Path"}
class MessageTimeCount : public Component {
    VANTREK_COMPONENT(MessageTimeCount)
    static void Reflect(ClassBuilder<MessageTimeCount>& t);

    Ref<GameObject> effectTimeShow;
    Vector3 pointShow{0, -35, 0};
    int numberBegin = 3;
    Ref<Text> textStartIn;

    void StartCount();
};

// The count-down number: its beat animation calls UpdateValueCount once a second of real time; at 0
// the game clock runs again (unless a pause box has been opened meanwhile) and the holder hides.
//
// JSON: {"type": "UpdateCountTime", "parentMe": "Path", "timeBegin": 3, "myText": "Path"}
class UpdateCountTime : public Component {
    VANTREK_COMPONENT(UpdateCountTime)
    static void Reflect(ClassBuilder<UpdateCountTime>& t);

    Ref<GameObject> parentMe;
    int timeBegin = 3;
    Ref<Text> myText;

    void Start() override;
    void UpdateValueCount();

  private:
    void Show();
};

}  // namespace vantrek
