#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vantrek {

// The game's sounds by name. The build generates them as WAV files into its sounds folder, which is
// read the first time a clip is asked for; tests add their own clips. A sound may come in takes named
// <name>_1, <name>_2, ...: it is found by its plain name too, and a source playing any of them picks
// one of the takes each time.
class AudioLibrary {
  public:
    // The clip of that name, else the first take of a sound of that name; null when there is neither.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    // Every take of the sound this clip of the library is a take of, in order; empty when the clip is
    // not a take (or not the library's).
    static std::vector<std::shared_ptr<const AudioClip>> TakesOf(const AudioClip& clip);
    static void Add(std::shared_ptr<const AudioClip> clip);
    // True when no sound at all could be found (the sounds folder is missing).
    static bool IsEmpty();
    // Loads every WAV file of a folder; returns how many.
    static int LoadFolder(const std::filesystem::path& folder);
    // The game's sounds folder (VANTREK_SOUNDS_DIR in the environment, else the one GameData finds);
    // throws std::runtime_error when there is none.
    static std::filesystem::path DefaultFolder();
    static void Clear();

  private:
    struct State {
        std::map<std::string, std::shared_ptr<const AudioClip>> clips;
        bool defaultLoaded = false;
    };
    static State& state();
    // The state with the build's sounds read in, the first time it is asked for.
    static State& Loaded();
};

}  // namespace vantrek
