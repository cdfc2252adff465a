#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrek {

// Colours the race result's background and glow for a win or a loss.
//
// JSON: {"type": "ColorBGWinLose", "matBackground": "Path", "matGlow": "Path", "winBackground": "#...",
//        "loseBackground": "#...", "winGlow": "#...", "loseGlow": "#..."}
class ColorBGWinLose : public Component {
    VANTREK_COMPONENT(ColorBGWinLose)
    static void Reflect(ClassBuilder<ColorBGWinLose>& t);

    Ref<MeshRenderer> matBackground, matGlow;
    Color winBackground{0.2f, 0.55f, 0.25f, 1}, loseBackground{0.55f, 0.18f, 0.18f, 1};
    Color winGlow{0.6f, 1, 0.5f, 1}, loseGlow{1, 0.45f, 0.35f, 1};

    void SetColor(bool winStatus);
};

}  // namespace vantrek
