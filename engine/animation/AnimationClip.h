#pragma once

#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace vantrek {

class Transform;

// Values at times, sampled with straight lines between keys and held before the first and after
// the last.
template <class T>
struct Keyframes {
    std::vector<float> times;
    std::vector<T> values;

    bool empty() const { return times.empty(); }
    T Sample(float t) const;
};

// The keyed local position, rotation and scale of one bone, named by its path below the object
// that plays the clip ("" for the object itself).
struct BoneTrack {
    std::string path;
    Keyframes<Vector3> position;
    Keyframes<Quaternion> rotation;
    Keyframes<Vector3> scale;

    // Writes the keyed parts of the pose at time t; parts without keys are left alone.
    void Apply(Transform& bone, float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<BoneTrack> tracks;
};

}  // namespace vantrek
