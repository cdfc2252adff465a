/*
 * Holds one map of clips by name for the whole process. Find and IsEmpty go through Loaded, which
 * reads the default folder once; Add, TakesOf and Clear use the map as it stands and trigger no
 * reading. Takes have no record of their own: they are recognised purely by the number at the end
 * of a clip's name.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <cctype>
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
        // Set before the attempt, so a missing folder is reported once and not searched for again
        // at each lookup. A clip added before this first read is replaced if the folder has one of
        // the same name.
        s.defaultLoaded = true;
        try {
            LoadFolder(DefaultFolder());
        } catch (const std::runtime_error& missing) {
            Log::Warning("audio: ", missing.what(), "; the game plays without sound");
        }
    }
    return s;
}

namespace {

std::string TakeName(const std::string& sound, size_t take) {
    return sound + "_" + std::to_string(take);
}

// The sound a take belongs to: the name without its "_<number>"; empty for a name that has none.
std::string SoundOfTake(const std::string& name) {
    // "Step_12" gives "Step", while "_1", "Step_" and "Step_a" give an empty name.
    const size_t mark = name.find_last_of('_');
    if (mark == std::string::npos || mark == 0 || mark + 1 == name.size()) return {};
    const bool number = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 1, name.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return number ? name.substr(0, mark) : std::string{};
}

}  // namespace

std::shared_ptr<const AudioClip> AudioLibrary::Find(const std::string& name) {
    State& s = Loaded();
    // The exact name wins over the first take: "Step" is looked up before "Step_1".
    for (const std::string& candidate : {name, TakeName(name, 1)}) {
        auto it = s.clips.find(candidate);
        if (it != s.clips.end()) return it->second;
    }
    return nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AudioLibrary::TakesOf(const AudioClip& clip) {
    const std::map<std::string, std::shared_ptr<const AudioClip>>& clips = state().clips;
    auto own = clips.find(clip.name());
    const std::string sound = SoundOfTake(clip.name());
    // The pointers are compared as well as the names, so a separately made clip that merely shares
    // a name gets no takes.
    if (own == clips.end() || own->second.get() != &clip || sound.empty()) return {};
    std::vector<std::shared_ptr<const AudioClip>> takes;
    // Counts up from 1 and ends at the first missing number, so takes must be numbered without
    // gaps.
    for (size_t take = 1;; ++take) {
        auto it = clips.find(TakeName(sound, take));
        if (it == clips.end()) break;
        takes.push_back(it->second);
    }
    return takes;
}

bool AudioLibrary::IsEmpty() {
    return Loaded().clips.empty();
}

void AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    std::string name = clip->name();
    // A later clip of the same name replaces the earlier one; whoever still holds the old pointer
    // keeps that clip alive.
    state().clips[name] = std::move(clip);
}

int AudioLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    int loaded = 0;
    // With the error code, a folder that cannot be opened gives an empty loop and the warning
    // below instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".wav") continue;
        if (auto clip = AudioClip::LoadWav(entry.path())) {
            Add(std::move(clip));
            ++loaded;
        } else {
            Log::Warning("audio: ", entry.path().string(), " is not a WAV file of 16-bit PCM or IMA ADPCM");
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
    // Counts as loaded, so the next Find does not bring the default sounds back.
    state().defaultLoaded = true;
}

}  // namespace vantrek
