/*
 * Plays the sources' clips as backend voices and tracks each pair of source and voice until it
 * ends. Start adds a pair and Stop removes it; each frame OnAnimate drops finished pairs, sends
 * the others their current settings, then advances the backend. Start only returns the voice,
 * while Stop reads it from the source's voice_, so the caller has to store it there.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace vantrek {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AudioSystem>()) return *system;
    world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()));
    return *world.GetSystem<AudioSystem>();
}

std::shared_ptr<const AudioClip> AudioSystem::ChooseTake(const std::shared_ptr<const AudioClip>& clip) {
    std::vector<std::shared_ptr<const AudioClip>> takes = AudioLibrary::TakesOf(*clip);
    if (takes.empty()) return clip;
    // Both bounds are inclusive, hence the minus one; an empty list has returned already, or it
    // would wrap around.
    std::uniform_int_distribution<size_t> pick(0, takes.size() - 1);
    return takes[pick(variation_)];
}

VoiceId AudioSystem::Start(AudioSource& source) {
    // Starts again from 1, so spreads don't add up over plays. It must precede settings(), which
    // multiplies it into the pitch.
    source.pitchVariation_ = 1;
    if (source.pitchSpread > 0)
        source.pitchVariation_ +=
            std::uniform_real_distribution<float>(-source.pitchSpread, source.pitchSpread)(variation_);
    source.take_ = ChooseTake(source.clip);
    VoiceId voice = backend_->Play(*source.take_, source.settings());
    playing_.push_back({&source, voice});
    return voice;
}

void AudioSystem::Stop(AudioSource& source) {
    backend_->Stop(source.voice_);
    std::erase_if(playing_, [&](const Playing& p) { return p.voice == source.voice_; });
}

void AudioSystem::OnAnimate(float, float realDelta) {
    // Dropping pairs without a source first lets the loop below dereference each one.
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
