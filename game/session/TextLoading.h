#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// A label that writes "Loading" with one, two, three and then no full stops, a change a second, for
// as long as something loads (the loading screen, the leaderboards, the lobby).
//
// JSON: {"type": "TextLoading", "textLoading": "/Path", "originText": "Loading"}
class TextLoading : public Component {
    VANTREK_COMPONENT(TextLoading)
    static void Reflect(ClassBuilder<TextLoading>& t);

    Ref<Text> textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    static constexpr int dotsCycle = 4;
    static constexpr double firstDelay = 0.25;
    static constexpr double interval = 1.0;

    void CallStart();
    void UpdateText();
    // Stops the dots, leaving the label to show something else in their place.
    void Stop();
};

}  // namespace vantrek
