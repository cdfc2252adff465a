#pragma once

#include "engine/core/GameObject.h"

namespace vantrek {

// Rules that obstacles and pickups share when they decide, on each pass of their segment, whether
// they appear.
namespace TrackPresence {

// Whether an object whose near end is at `nearZ` may appear in the current session state (false:
// it is switched off). During a run everything may; in the menu, the intro and a flight only what
// lies beyond take-off range, so that nothing pops up in front of the character.
bool StateAllows(float nearZ);

// Brings out the substitute of an absent obstacle or pickup and lets it decide in turn: an obstacle
// or a pickup itself, or else a group whose children are pickups.
void BringOutSubstitute(GameObject* other);

}  // namespace TrackPresence

}  // namespace vantrek
