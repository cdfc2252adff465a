/*
 * Sizes a background plate and the label on it from the label's character count. Awake finds the
 * Text and measures how much wider the plate is than the label; Update then applies both widths
 * and keeps that difference.
 */
#include "game/localisation/AutoScaleUILabel.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(AutoScaleUILabel);

void AutoScaleUILabel::Reflect(ClassBuilder<AutoScaleUILabel>& t) {
    t.Field("widthStart", &AutoScaleUILabel::widthStart)
        .Field("widthPerUnit", &AutoScaleUILabel::widthPerUnit)
        .Field("background", &AutoScaleUILabel::background)
        .Field("deltaWidth", &AutoScaleUILabel::deltaWidth);
}

size_t AutoScaleUILabel::CharacterCount(const std::string& utf8) {
    size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so skipping them counts code points: "é" is two
    // bytes and counts once.
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

void AutoScaleUILabel::Awake() {
    myText = Ref<Text>(gameObject().GetComponent<Text>());
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (background && own) deltaWidth = background->sizeDelta.x - own->sizeDelta.x;
}

void AutoScaleUILabel::Update() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!background || !myText || !own) return;
    // Ten characters at the defaults give 100 + 10 * 7 = 170.
    const float width = widthStart + static_cast<float>(CharacterCount(myText->text)) * widthPerUnit;
    // Only a real change is written, so an unchanged label costs the layout nothing.
    if (background->sizeDelta.x != width) background->sizeDelta.x = width;
    if (own->sizeDelta.x != width - deltaWidth) own->sizeDelta.x = width - deltaWidth;
}

}  // namespace vantrek
