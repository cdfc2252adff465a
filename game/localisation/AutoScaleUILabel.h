#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vantrek {

// Keeps a label's background plate as wide as the label's text: a base width plus a width per
// character (characters, not bytes, so that every script gets the same room per letter).
//
// JSON: {"type": "AutoScaleUILabel", "widthStart": 100, "widthPerUnit": 7, "background": "Path"}
class AutoScaleUILabel : public Component {
    VANTREK_COMPONENT(AutoScaleUILabel)
    static void Reflect(ClassBuilder<AutoScaleUILabel>& t);

    float widthStart = 100;
    float widthPerUnit = 7;
    Ref<RectTransform> background;
    Ref<Text> myText;
    float deltaWidth = 0;

    void Awake() override;
    void Update() override;

    static size_t CharacterCount(const std::string& utf8);
};

}  // namespace vantrek
