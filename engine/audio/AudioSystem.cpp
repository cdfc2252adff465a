/*
 * Passes plays and stops from sources to a backend and lists what is playing. Each frame it drops
 * ended voices, hands on the sources' current settings, which is how a change of volume or pitch
 * takes effect, and then moves the backend's time on.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace vantrek {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AudioSystem>()) return *system;
    // To use another backend, add a system with it to the world before the first call here;
    // otherwise the silent one is put in.
    world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()));
    return *world.GetSystem<AudioSystem>();
}

VoiceId AudioSystem::Start(AudioSource& source) {
    // The clip must not be null; AudioSource::Play checks that before it calls.
    VoiceId voice = backend_->Play(*source.clip, source.settings());
    playing_.push_back({&source, voice});
    return voice;
}

void AudioSystem::Stop(AudioSource& source) {
    backend_->Stop(source.voice_);
    std::erase_if(playing_, [&](const Playing& p) { return p.voice == source.voice_; });
}

void AudioSystem::OnAnimate(float, float realDelta) {
    // Done first, so the loop below meets no entry whose source is null.
    std::erase_if(playing_, [&](const Playing& p) { return !p.source || !backend_->IsPlaying(p.voice); });
    for (const Playing& p : playing_)
        backend_->Change(p.voice, p.source->settings());
    backend_->Advance(realDelta);
}

void AudioSystem::OnShutdown() {
    for (const Playing& p : playing_)
        backend_->Stop(p.voice);
    playing_.clear();
}

}  // namespace vantrek
