/*
 * Plays clips on the bones below an object. Awake turns the listed names into playback states,
 * Play and Stop only set their flags and times, and Advance moves a playing state and writes its
 * pose. The states are filled in Awake, so before it Play fails and IsPlaying is false. Each state
 * points at a clip inside the AnimationSystem's library, which must outlive it.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Animation);

void Animation::Reflect(ClassBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips)
        .Method("Play", &Animation::Play)
        .Method("Stop", &Animation::Stop)
        .Method("IsPlaying", &Animation::IsPlaying)
        .Method("GetClipLength", &Animation::GetClipLength);
}

void Animation::Awake() {
    AnimationSystem& system = AnimationSystem::Install(world());
    system.Register(*this);
    for (const std::string& name : clips) {
        if (const AnimationClip* clip = system.library().FindClip(name))
            states_.push_back({clip});
        else
            Log::Error("Animation on ", gameObject().Path(), ": no clip '", name, "' in content/animation");
    }
}

void Animation::OnDestroy() {
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Unregister(*this);
}

const AnimationState* Animation::Find(const std::string& name) const {
    for (const AnimationState& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

AnimationState* Animation::GetState(const std::string& name) {
    return const_cast<AnimationState*>(Find(name));
}

// A clip already playing is not restarted: called again at 0.3 seconds, it goes on from 0.3. An
// unknown name returns before the loop, so the current clip keeps running.
bool Animation::Play(const std::string& name) {
    AnimationState* chosen = GetState(name);
    if (!chosen) return false;
    for (AnimationState& s : states_) {
        if (&s == chosen) continue;
        s.playing = false;
        s.time = 0;
    }
    chosen->playing = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.playing) return true;
    return false;
}

float Animation::GetClipLength(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s ? s->length() : 0.0f;
}

void Animation::Advance(float deltaTime) {
    for (AnimationState& s : states_) {
        if (!s.playing) continue;
        s.time += deltaTime * s.speed;
        float length = s.length();
        if (s.wrapMode == WrapMode::loop) {
            // With length 0.8, a time of 0.85 wraps to 0.05. fmod keeps the sign, so a backward
            // step to -0.1 stays negative and the next line lifts it to 0.7. Length 0 is skipped
            // because fmod by zero gives NaN.
            if (length > 0) s.time = std::fmod(s.time, length);
            if (s.time < 0) s.time += length;
            Pose(s);
        } else if (s.time >= length) {
            // The end pose stays; the next play of this clip starts again from the beginning.
            s.time = length;
            // Pose reads the state's time, so it has to run before the rewind below.
            Pose(s);
            s.playing = false;
            s.time = 0;
        } else {
            Pose(s);
        }
    }
}

void Animation::Pose(const AnimationState& state) {
    for (const BoneTrack& track : state.clip->tracks) {
        // The path is looked up for each pose; a bone that is not there is passed over and the
        // other tracks still apply.
        GameObject* bone = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        if (bone) track.Apply(bone->transform, state.time);
    }
}

}  // namespace vantrek
