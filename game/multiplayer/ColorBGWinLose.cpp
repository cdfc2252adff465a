/*
 * Switches two renderers between a winning and a losing pair of colours. SetColor is registered by
 * name and takes the result as a flag.
 */
#include "game/multiplayer/ColorBGWinLose.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ColorBGWinLose);

void ColorBGWinLose::Reflect(ClassBuilder<ColorBGWinLose>& t) {
    t.Field("matBackground", &ColorBGWinLose::matBackground)
        .Field("matGlow", &ColorBGWinLose::matGlow)
        .Field("winBackground", &ColorBGWinLose::winBackground)
        .Field("loseBackground", &ColorBGWinLose::loseBackground)
        .Field("winGlow", &ColorBGWinLose::winGlow)
        .Field("loseGlow", &ColorBGWinLose::loseGlow);
    t.Method("SetColor", &ColorBGWinLose::SetColor);
}

void ColorBGWinLose::SetColor(bool winStatus) {
    // Each renderer is checked separately, so a layout with only a background or only a glow still
    // gets its colour.
    if (MeshRenderer* background = matBackground.Get())
        background->color = winStatus ? winBackground : loseBackground;
    if (MeshRenderer* glow = matGlow.Get()) glow->color = winStatus ? winGlow : loseGlow;
}

}  // namespace vantrek
