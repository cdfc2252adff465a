/*
 * Samples keyframes and writes them to a bone: Apply asks each keyed part for its value at a time,
 * and Sample blends the two keys around that time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace vantrek {

namespace {

Vector3 Blend(Vector3 a, Vector3 b, float f) {
    return Vector3::Lerp(a, b, f);
}
Quaternion Blend(Quaternion a, Quaternion b, float f) {
    return Quaternion::Slerp(a, b, f);
}

}  // namespace

template <class T>
T Keyframes<T>::Sample(float t) const {
    // Finds the first key later than t, so times must ascend and hold at least one key. Between
    // keys at 0 and 0.4, t = 0.1 blends a quarter of the way; of keys with equal times the last
    // wins.
    auto next = std::upper_bound(times.begin(), times.end(), t);
    if (next == times.begin()) return values.front();
    if (next == times.end()) return values.back();
    size_t i = static_cast<size_t>(next - times.begin());
    float span = times[i] - times[i - 1];
    return Blend(values[i - 1], values[i], span > 0 ? (t - times[i - 1]) / span : 1.0f);
}

// Sample's body is in this file, so each type used from other files needs its instantiation here.
template struct Keyframes<Vector3>;
template struct Keyframes<Quaternion>;

void BoneTrack::Apply(Transform& bone, float t) const {
    if (!position.empty()) bone.localPosition = position.Sample(t);
    if (!rotation.empty()) bone.localRotation = rotation.Sample(t);
    if (!scale.empty()) bone.localScale = scale.Sample(t);
}

}  // namespace vantrek
