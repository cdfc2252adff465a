#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace vantrek {

// Plays nothing and keeps exact time: tests, the simulator, and machines without a sound device.
class SilentAudioBackend : public AudioBackend {
  public:
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double seconds) override;

  private:
    struct Voice {
        double length;  // of the clip, in seconds at pitch 1
        double played;  // clip seconds played so far
        VoiceSettings settings;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace vantrek
