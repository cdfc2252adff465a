#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/SoundBuffer.h"
#include "tools/sounds/WavWriter.h"

namespace vantrek::tools {

// A sound of the game, by the file name the content refers to, and the rate it is made at. The
// effects that come in several takes are named <name>_1, <name>_2, ...: the game picks one each time
// it plays the sound.
struct SoundRecipe {
    std::string name;
    int sampleRate = SoundBuffer::kEffectRate;
    uint32_t noiseSeed = SoundBuffer::kNoiseSeed;
    std::function<void(SoundBuffer&)> build;
    WavEncoding encoding = WavEncoding::pcm16;
};

double Note(int semitonesFromA4);

// The effects and the music, every file the build writes.
std::vector<SoundRecipe> GameSounds();

}  // namespace vantrek::tools
