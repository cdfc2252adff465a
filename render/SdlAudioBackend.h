#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/audio/SilentAudioBackend.h"

struct Mix_Chunk;

namespace vantrek {

// Sources through SDL2_mixer channels: one-shots on free channels, loops until stopped, volume per
// channel. SDL2_mixer has no pitch control, so a clip is resampled once per pitch step (a twentieth)
// and the nearest step plays. Timing (is-playing) is kept by the same rules as the silent backend.
class SdlAudioBackend : public AudioBackend {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kFrequency = 44100;

    // The mixer when an audio device opens, otherwise the silent backend (with a log line):
    // SDL2_mixer does not fall back to a silent device by itself.
    static std::unique_ptr<AudioBackend> Create();

    ~SdlAudioBackend() override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return timing_.IsPlaying(voice); }
    void Advance(double seconds) override;

    // The channel a voice plays on, -1 when none (for tests).
    int ChannelOf(VoiceId voice) const;

  private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);

    SilentAudioBackend timing_;
    std::map<VoiceId, int> channels_;
    std::map<int, VoiceId> owners_;  // a channel may be reused once its sound has ended
    std::map<std::pair<const AudioClip*, int>, Mix_Chunk*> chunks_;
};

}  // namespace vantrek
