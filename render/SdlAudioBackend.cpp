/*
 * Plays clips through SDL2_mixer while a silent backend hands out the voice ids and decides when
 * each voice ends. Play turns clip and pitch into a key, takes or builds the resampled chunk for
 * it, then looks for a free mixer channel; a voice without one still runs its time. Stop and
 * Advance both end in Release, which halts the channel and may free the chunk. Advance has to be
 * called regularly, since finished voices are cleared up only there. A clip must outlive its
 * voices, because keys hold its address.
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

// Pitches are mixed in steps of 1 %, fine enough for the coin streak's climb and the takes' spread.
constexpr float kPitchSteps = 100;

// Stereo 16-bit at the device rate; a higher pitch reads the clip faster (and ends sooner).
std::vector<int16_t> Resample(const AudioClip& clip, float pitch) {
    const auto& in = clip.samples();
    const int channels = clip.channels();
    const size_t frames = in.size() / static_cast<size_t>(channels);
    // Input frames read per output frame: a 22050 Hz clip at pitch 1 gives 0.5, so 100 frames
    // become 200, and output frame 3 lies at 1.5, halfway between frames 1 and 2.
    const double step = static_cast<double>(clip.sampleRate()) * pitch / SdlAudioBackend::kFrequency;
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        auto a = std::min(static_cast<size_t>(at), frames - 1);
        size_t b = std::min(a + 1, frames - 1);
        double t = at - static_cast<double>(a);
        for (int c = 0; c < 2; ++c) {
            // Mono feeds its one channel to both sides; beyond stereo, the first two channels are
            // used.
            auto src = static_cast<size_t>(std::min(c, channels - 1));
            double s = in[a * channels + src] * (1 - t) + in[b * channels + src] * t;
            out[i * 2 + static_cast<size_t>(c)] = static_cast<int16_t>(s);
        }
    }
    return out;
}

// A chunk made by Mix_QuickLoad_RAW does not own its samples, so Mix_FreeChunk alone would leave
// them allocated.
void FreeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    SDL_free(chunk->abuf);
    Mix_FreeChunk(chunk);
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("audio: no sound device (", SDL_GetError(), "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Halting comes first, as the mixer reads straight from the chunks' memory.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::ChunkKey SdlAudioBackend::KeyFor(const AudioClip& clip, float pitch) {
    // Pitch 1.234 becomes step 123; the floor of 1 keeps Resample from dividing by zero.
    return {&clip, std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)))};
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const ChunkKey& key) {
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    std::vector<int16_t> pcm = Resample(*key.first, static_cast<float>(key.second) / kPitchSteps);
    // The null is cached too, so a clip too short to yield a frame is not resampled again.
    if (pcm.empty()) return chunks_[key] = nullptr;
    // The mixer frees chunk memory with SDL_free, so it is allocated the same way.
    auto bytes = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    std::memcpy(buffer, pcm.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    return chunks_[key] = chunk;
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    VoiceId voice = timing_.Play(clip, settings);
    if (clip.samples().empty() || clip.channels() <= 0) return voice;
    const ChunkKey key = KeyFor(clip, std::fabs(settings.pitch));
    Mix_Chunk* chunk = ChunkFor(key);
    if (!chunk) return voice;
    // Recorded before a channel is sought, so that Release can drop a long clip's chunk if none is
    // free.
    playingChunks_[voice] = key;
    int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: heard by nobody, timed all the same
        Release(voice);
        return voice;
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    channels_[voice] = channel;
    // Replaces any earlier voice on this channel, whose ChannelOf then gives -1.
    owners_[channel] = voice;
    return voice;
}

void SdlAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    timing_.Change(voice, settings);
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioBackend::Release(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        // Must precede FreeChunk below, which releases the samples being played.
        if (Mix_Playing(channel)) Mix_HaltChannel(channel);
        owners_.erase(channel);
    }
    channels_.erase(voice);
    auto it = playingChunks_.find(voice);
    if (it == playingChunks_.end()) return;
    const ChunkKey key = it->second;
    playingChunks_.erase(it);
    if (key.first->length() < kLongClipSeconds) return;
    const bool stillPlayed = std::any_of(playingChunks_.begin(), playingChunks_.end(),
                                         [&](const auto& playing) { return playing.second == key; });
    if (stillPlayed) return;
    FreeChunk(chunks_[key]);
    chunks_.erase(key);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    timing_.Stop(voice);
    Release(voice);
}

void SdlAudioBackend::Advance(double seconds) {
    timing_.Advance(seconds);
    // Collected first because Release erases from the map being walked.
    std::vector<VoiceId> ended;
    for (const auto& playing : playingChunks_)
        if (!timing_.IsPlaying(playing.first)) ended.push_back(playing.first);
    for (VoiceId voice : ended)
        Release(voice);
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = owners_.find(it->second);
    return owner != owners_.end() && owner->second == voice ? it->second : -1;
}

}  // namespace vantrek
