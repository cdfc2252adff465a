#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>

#include "engine/audio/SilentAudioBackend.h"

struct Mix_Chunk;

namespace vantrek {

// Sources through SDL2_mixer channels: one-shots on free channels, loops until stopped, volume per
// channel. SDL2_mixer has no pitch control, so a clip is resampled once per pitch step (a hundredth)
// and the nearest step plays; short clips are kept resampled, long ones (the music) only while they
// play: a minute at the device's rate is 10 MB, too much to hold for every piece ever played in the
// browser's memory. Timing (is-playing) is kept by the same rules as the silent backend.
class SdlAudioBackend : public AudioBackend {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kFrequency = 44100;
    static constexpr double kLongClipSeconds = 10;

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
    // Resampled clips held (for tests).
    size_t ChunksHeld() const { return chunks_.size(); }

  private:
    using ChunkKey = std::pair<const AudioClip*, int>;  // the clip and its pitch step

    SdlAudioBackend() = default;
    static ChunkKey KeyFor(const AudioClip& clip, float pitch);
    Mix_Chunk* ChunkFor(const ChunkKey& key);
    // The voice is over: its channel is free, and a long clip's chunk goes when no voice plays it.
    void Release(VoiceId voice);

    SilentAudioBackend timing_;
    std::map<VoiceId, int> channels_;
    std::map<int, VoiceId> owners_;  // a channel may be reused once its sound has ended
    std::map<ChunkKey, Mix_Chunk*> chunks_;
    std::map<VoiceId, ChunkKey> playingChunks_;
};

}  // namespace vantrek
