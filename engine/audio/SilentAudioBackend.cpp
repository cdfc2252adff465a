/*
 * Keeps time for voices without making a sound. Playing a clip records its length under a fresh
 * id, and advancing adds played time until an unlooped voice reaches that length and is erased, so
 * a voice is playing exactly while it has an entry.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace vantrek {

VoiceId SilentAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    VoiceId id = next_++;
    voices_[id] = {clip.length(), 0, settings};
    return id;
}

void SilentAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // The clip runs faster at a higher pitch, so it ends after length / pitch real seconds.
        v.played += seconds * std::fabs(v.settings.pitch);
        // The margin absorbs rounding: ten steps of 0.1 sum to just under 1, which would leave a
        // one-second clip playing.
        bool ended = !v.settings.loop && v.played >= v.length - 1e-9;
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace vantrek
