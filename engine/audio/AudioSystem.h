#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace vantrek {

class AudioSource;
class World;

// The world's sound: the backend in use and the sources playing on it. Every frame it passes on
// changed volumes and pitches and advances the backend by the real time of the frame (sound goes on
// while the game's clock is stopped, as in the pause box). It also draws each play's take and pitch,
// from a generator of its own, so sound never changes what the game's random numbers give.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // The world's audio system; a silent one is added when the front end has put none there.
    static AudioSystem& Of(World& world);

    AudioBackend& backend() { return *backend_; }
    VoiceId Start(AudioSource& source);
    void Stop(AudioSource& source);

    void OnAnimate(float gameDelta, float realDelta) override;
    void OnShutdown() override;

  private:
    struct Playing {
        Ref<AudioSource> source;
        VoiceId voice;
    };
    std::shared_ptr<const AudioClip> ChooseTake(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Playing> playing_;
    std::minstd_rand variation_{2027};
};

}  // namespace vantrek
