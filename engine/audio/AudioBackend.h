#pragma once

#include <cstdint>

namespace vantrek {

class AudioClip;

using VoiceId = uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Where playing sources go: the silent backend only keeps time, the desktop's mixer also makes
// the sound. A voice plays for its clip's length divided by its pitch, or until stopped when it
// loops; the game's one-shot pool and its music rely on exactly that.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Real seconds passed since the last call.
    virtual void Advance(double seconds) = 0;
};

}  // namespace vantrek
