#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace vantrek {

VANTREK_ENUM(WrapMode, int, once, loop);

// One clip of a player with its own playback settings.
struct AnimationState {
    const AnimationClip* clip = nullptr;
    float speed = 1;
    float time = 0;  // seconds into the clip
    WrapMode wrapMode = WrapMode::once;
    bool playing = false;

    const std::string& name() const { return clip->name; }
    float length() const { return clip->length; }
};

// Plays named clips from content on the bones below its object, one at a time, on game time.
// A clip played once stops at its end (its last pose stays); a looping one plays until another
// is played or the player is stopped. Names it does not have are ignored.
class Animation : public Component {
    VANTREK_COMPONENT(Animation)
    static void Reflect(ClassBuilder<Animation>& t);

    std::vector<std::string> clips;  // names of clips in content/animation

    // Plays the clip from where its time stands and stops (and rewinds) every other; false when
    // the player has no such clip.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // The clip's settings, to change its speed, time and wrap mode; null when there is no such clip.
    AnimationState* GetState(const std::string& name);
    // 0 when there is no such clip.
    float GetClipLength(const std::string& name) const;

    void Advance(float deltaTime);

    void Awake() override;
    void OnDestroy() override;

  private:
    const AnimationState* Find(const std::string& name) const;
    void Pose(const AnimationState& state);

    std::vector<AnimationState> states_;
};

}  // namespace vantrek
