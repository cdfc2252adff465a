/*
 * Gives the character's animation states one fixed numeric order, so that code can test for a
 * whole group of neighbouring states with a single range check.
 */
#pragma once

#include "engine/core/Reflection.h"

namespace vantrek {

// The character's animation states. 2 ... 10 are also the running families, which choose the
// variant of every side, jump, roll and fall clip.
VANTREK_ENUM(TypeAniRun, int32_t, none, idleMenu, runNormal, runMagnet, runSkis, runSkisMagnet, runRocket,
             runRocketMagnet, runCable, runCableMagnet, runJumper, runBonus, jumpNormal, jumpPower,
             jumpMagnet, jumpMagnetPower, jumpSkis, jumpSkisPower, jumpSkisMagnet, jumpSkisMagnetPower,
             fallNormal, fallMagnet, fallSkis, fallSkisMagnet, fallRocket, fallCable, fallJumper,
             moveNormalLeft, moveMagnetLeft, moveSkisLeft, moveSkisMagnetLeft, moveRocketLeft,
             moveRocketMagnetLeft, moveCableLeft, moveCableMagnetLeft, moveNormalRight, moveMagnetRight,
             moveSkisRight, moveSkisMagnetRight, moveRocketRight, moveRocketMagnetRight, moveCableRight,
             moveCableMagnetRight, downNormal, downMagnet, downSkis, downSkisMagnet, callSkis, balloonUp,
             balloonDown, balloonDriver, seeSideLeft, seeSideRight, wallLeftSkis, wallRightSkis,
             wallLeftSkisMagnet, wallRightSkisMagnet, dieFront, dieBack, dieBackScene, dieCatch);

constexpr int AniIndex(TypeAniRun state) {
    return static_cast<int>(state);
}
// Both ends count, so runNormal to runJumper accepts 2 and 10 but rejects runBonus at 11; if first
// comes after last, nothing matches. The answer depends purely on declaration order: a state
// inserted or moved in the enum silently joins or leaves any range spanning that place, and shifts
// the numbers after it.
constexpr bool IsAniBetween(TypeAniRun state, TypeAniRun first, TypeAniRun last) {
    return AniIndex(state) >= AniIndex(first) && AniIndex(state) <= AniIndex(last);
}

}  // namespace vantrek
