/*
 * Animates a loading label through a chain of delayed calls: each UpdateText books the next, until
 * Stop cancels the one that is pending.
 */
#include "game/session/TextLoading.h"

#include "game/localisation/LanguageLabel.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(TextLoading);

void TextLoading::Reflect(ClassBuilder<TextLoading>& t) {
    t.Field("textLoading", &TextLoading::textLoading)
        .Field("originText", &TextLoading::originText)
        .Field("numDots", &TextLoading::numDots);
    t.Method("CallStart", &TextLoading::CallStart)
        .Method("UpdateText", &TextLoading::UpdateText)
        .Method("Stop", &TextLoading::Stop);
}

void TextLoading::CallStart() {
    originText = LanguageLabel::Current(AllLanguages::topLoading);
    // Drops a call left from an earlier start, since two chains would advance the same counter at
    // double pace.
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", firstDelay);
}

void TextLoading::Stop() {
    CancelInvoke("UpdateText");
}

void TextLoading::UpdateText() {
    // Runs 1, 2, 3, 0, so every fourth change shows the bare text.
    numDots = (numDots + 1) % dotsCycle;
    if (Text* label = textLoading.Get())
        label->text = originText + std::string(static_cast<size_t>(numDots), '.');
    Invoke("UpdateText", interval);
}

}  // namespace vantrek
