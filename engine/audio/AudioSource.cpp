/*
 * Lets a component play its clip through the audio system of its world and resolves clip names
 * from content. The only playback state here is the voice id, where 0 means nothing to stop; it is
 * not cleared when a clip runs out, so isPlaying also asks the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(AudioSource);

void FieldTraits<std::shared_ptr<const AudioClip>>::Set(std::shared_ptr<const AudioClip>& v, const Json& j,
                                                        const RefResolver&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) throw ContentError("expected the name of a sound, got " + j.dump());
    const std::string name = j.get<std::string>();
    v = AudioLibrary::Find(name);
    if (v) return;
    // A misspelt sound is a content error; a build without any generated sounds still runs, silently.
    if (!AudioLibrary::IsEmpty()) throw ContentError("no sound named '" + name + "'");
    // A clip of no length keeps the field non-null and the wanted name readable.
    v = AudioClip::OfLength(name, 0);
}

void AudioSource::Reflect(ClassBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitchSpread", &AudioSource::pitchSpread)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("IsPlaying", &AudioSource::isPlaying);
}

void AudioSource::Play() {
    // Stopping first keeps a source to one voice, since the new id overwrites the old. It also
    // means that playing without a clip silences the source.
    Stop();
    if (!clip) return;
    voice_ = AudioSystem::Of(world()).Start(*this);
}

void AudioSource::Stop() {
    // Makes repeated stops harmless, as when OnDestroy follows OnDisable.
    if (voice_ == 0) return;
    AudioSystem::Of(world()).Stop(*this);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && AudioSystem::Of(world()).backend().IsPlaying(voice_);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace vantrek
