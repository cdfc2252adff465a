#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The kind of a pickup, power-up, reward or track marker, shared by the track, the character, the
// item timers, the shop and the missions.
VANTREK_ENUM(TypeItems, int32_t, coin, key, sneaker, magnet, jetpack, trampoline, xpoint, hoverboard,
             scoreBooster, headStart, mysteryBox, hoverbike, balloon, missions, challenge, nextGate,
             roadBonus, boxBonus, startTunner, endTunner);

}  // namespace vantrek
