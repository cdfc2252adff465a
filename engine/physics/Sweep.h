#pragma once

#include <limits>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/physics/WorldBox.h"

namespace vantrek {

// When a point moving from `origin` by `motion` per unit of time is inside the box [lo, hi]: from
// `enter` to `exit`, having come in through a face across `axis` (-1 when it does not move), going
// the way `heading` (+1 or -1) along that axis.
struct Passage {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float heading = 0;

    bool Inside() const { return enter <= exit; }
    // Inside at some moment of [0, 1], the whole move.
    bool During() const { return Inside() && enter <= 1 && exit >= 0; }
    // Came in during the move, from outside.
    bool EnteredDuring() const { return Inside() && axis >= 0 && enter >= 0 && enter <= 1; }
};

inline constexpr Passage kNever{1, 0, -1, 0};

inline Passage Traverse(Vector3 lo, Vector3 hi, Vector3 origin, Vector3 motion) {
    Passage p;
    for (int k = 0; k < 3; ++k) {
        if (motion[k] == 0) {
            if (origin[k] < lo[k] || origin[k] > hi[k]) return kNever;
            continue;
        }
        float t1 = (lo[k] - origin[k]) / motion[k];
        float t2 = (hi[k] - origin[k]) / motion[k];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > p.enter) {
            p.enter = t1;
            p.axis = k;
            p.heading = motion[k] > 0 ? 1.0f : -1.0f;
        }
        if (t2 < p.exit) p.exit = t2;
    }
    return p;
}

// How box `o`, moving by `motion` while box `a` stands, passes through `a`: the times at which they
// reach more than `depth` into each other on every axis. `o` comes against the face of `a` across
// the passage's axis that faces against its heading.
inline Passage SweepBox(Vector3 aMin, Vector3 aMax, Vector3 oMin, Vector3 oMax, Vector3 motion, float depth) {
    // Most boxes lie far off the way: a test of the box the whole move covers settles them.
    Vector3 sweptMin = ComponentMin(oMin, oMin + motion), sweptMax = ComponentMax(oMax, oMax + motion);
    if (!AllAbove(AxisOverlap(aMin, aMax, sweptMin, sweptMax), depth)) return kNever;
    Vector3 reach = (aMax - aMin + oMax - oMin) * 0.5f - Vector3{depth, depth, depth};
    Vector3 centre = (aMin + aMax) * 0.5f;
    return Traverse(centre - reach, centre + reach, (oMin + oMax) * 0.5f, motion);
}

}  // namespace vantrek
