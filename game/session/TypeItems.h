#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The kind of a pickup, power-up, reward or track marker, shared by the track, the character, the
// item timers, the shop and the missions.
enum class TypeItems : int32_t {
    coin = 0,
    key = 1,
    sneaker = 2,
    magnet = 3,
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11,
    balloon = 12,
    missions = 13,
    challenge = 14,
    nextGate = 15,
    roadBonus = 16,
    boxBonus = 17,
    startTunner = 18,
    endTunner = 19,
};

VANTREK_ENUM_NAMES(TypeItems, "coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint",
                   "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon",
                   "missions", "challenge", "nextGate", "roadBonus", "boxBonus", "startTunner", "endTunner");

}  // namespace vantrek
