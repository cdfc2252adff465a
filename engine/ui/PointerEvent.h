#pragma once

#include "engine/core/Vector.h"

namespace vantrek {

// One step of a press as the UI routes it, in screen pixels (y up).
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the last frame
};

}  // namespace vantrek
