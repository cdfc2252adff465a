/*
 * Plays clips through SDL2_mixer while a silent backend keeps the clock. Play takes its voice id
 * from timing_, asks ChunkFor for resampled PCM and starts it on a free channel; Advance later
 * clears out voices that timing_ reports as finished. channels_ maps voice to channel and owners_
 * maps back, and a voice controls a channel only while the two agree. Chunks stay cached until the
 * backend is destroyed.
 */
#include "render/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace vantrek {

namespace {

constexpr float kPitchSteps = 20;

// Stereo 16-bit at the device rate; a higher pitch reads the clip faster (and ends sooner).
std::vector<int16_t> Resample(const AudioClip& clip, float pitch) {
    const auto& in = clip.samples();
    const int channels = clip.channels();
    const size_t frames = in.size() / static_cast<size_t>(channels);
    // Source frames advanced per output frame. A 22050 Hz clip at pitch 1 gives 0.5, so 100 frames
    // become 200; at pitch 2 the step is 1 and they stay 100.
    const double step = static_cast<double>(clip.sampleRate()) * pitch / SdlAudioBackend::kFrequency;
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        auto a = std::min(static_cast<size_t>(at), frames - 1);
        // The last frame has no successor, so it is blended with itself.
        size_t b = std::min(a + 1, frames - 1);
        double t = at - static_cast<double>(a);
        for (int c = 0; c < 2; ++c) {
            // Mono feeds both sides from channel 0; channels beyond the second are ignored.
            auto src = static_cast<size_t>(std::min(c, channels - 1));
            double s = in[a * channels + src] * (1 - t) + in[b * channels + src] * t;
            // A blend of two 16-bit samples lies between them, so the cast cannot overflow.
            out[i * 2 + static_cast<size_t>(c)] = static_cast<int16_t>(s);
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Create() {
    // The format asked for matches what Resample writes, because ChunkFor hands over raw samples.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("audio: no sound device (", SDL_GetError(), "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Silences every channel first, so the mixer is not reading sample memory while it is freed.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) {
        SDL_free(chunk->abuf);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    // Pitch 1.03 gives 20.6, rounded to step 21, and plays at 1.05. The floor of 1 keeps the pitch
    // at 0.05 or more, so Resample does not divide by zero.
    int step = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    auto key = std::make_pair(&clip, step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    std::vector<int16_t> pcm = Resample(clip, static_cast<float>(step) / kPitchSteps);
    if (pcm.empty()) return chunks_[key] = nullptr;
    // The mixer frees chunk memory with SDL_free, so it is allocated the same way.
    auto bytes = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    std::memcpy(buffer, pcm.data(), bytes);
    // The chunk points at the buffer without copying or owning it, so the buffer has to live as
    // long as the chunk.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    return chunks_[key] = chunk;
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    // Comes first so that the caller gets a timed voice even when one of the exits below leaves it
    // without sound.
    VoiceId voice = timing_.Play(clip, settings);
    if (clip.samples().empty() || clip.channels() <= 0) return voice;
    // A negative pitch plays forwards at the same speed.
    Mix_Chunk* chunk = ChunkFor(clip, std::fabs(settings.pitch));
    if (!chunk) return voice;
    int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0) return voice;  // every channel busy: heard by nobody, timed all the same
    // The channel is known only once playback has started, so its volume is set afterwards. Volume
    // 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    channels_[voice] = channel;
    // Replaces any earlier owner. That voice may still be listed in channels_, but ChannelOf no
    // longer gives it this channel.
    owners_[channel] = voice;
    return voice;
}

void SdlAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    timing_.Change(voice, settings);
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioBackend::Stop(VoiceId voice) {
    timing_.Stop(voice);
    int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        owners_.erase(channel);
    }
    channels_.erase(voice);
}

void SdlAudioBackend::Advance(double seconds) {
    timing_.Advance(seconds);
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (timing_.IsPlaying(it->first)) {
            ++it;
            continue;
        }
        // The mixer can still be sounding when timing_ says the voice is over. The ownership check
        // spares a newer sound on the same channel.
        if (ChannelOf(it->first) >= 0 && Mix_Playing(it->second)) Mix_HaltChannel(it->second);
        owners_.erase(it->second);
        it = channels_.erase(it);
    }
}

// If voice A ended on channel 2 and B then started there, both map to 2 but owners_ names B, so A
// gets -1.
int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = owners_.find(it->second);
    return owner != owners_.end() && owner->second == voice ? it->second : -1;
}

}  // namespace vantrek
