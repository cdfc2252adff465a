#include "engine/audio/AudioLibrary.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/device/GameData.h"

namespace vantrek {

AudioLibrary::State& AudioLibrary::state() {
    static State s;
    return s;
}

AudioLibrary::State& AudioLibrary::Loaded() {
    State& s = state();
    if (!s.defaultLoaded) {
        s.defaultLoaded = true;
        try {
            LoadFolder(DefaultFolder());
        } catch (const std::runtime_error& missing) {
            Log::Warning("audio: ", missing.what(), "; the game plays without sound");
        }
    }
    return s;
}

std::shared_ptr<const AudioClip> AudioLibrary::Find(const std::string& name) {
    State& s = Loaded();
    auto it = s.clips.find(name);
    return it == s.clips.end() ? nullptr : it->second;
}

bool AudioLibrary::IsEmpty() {
    return Loaded().clips.empty();
}

void AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    std::string name = clip->name();
    state().clips[name] = std::move(clip);
}

int AudioLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".wav") continue;
        if (auto clip = AudioClip::LoadWav(entry.path())) {
            Add(std::move(clip));
            ++loaded;
        } else {
            Log::Warning("audio: ", entry.path().string(), " is not a 16-bit PCM WAV file");
        }
    }
    if (ec) Log::Warning("audio: no sounds folder at ", folder.string());
    return loaded;
}

std::filesystem::path AudioLibrary::DefaultFolder() {
    // The browser page or a test may point elsewhere.
    if (const char* env = std::getenv("VANTREK_SOUNDS_DIR")) return env;
    return GameData::Folder("sounds");
}

void AudioLibrary::Clear() {
    state().clips.clear();
    state().defaultLoaded = true;
}

}  // namespace vantrek
