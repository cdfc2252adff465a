#pragma once

#include <vector>

#include "tools/sounds/SoundRecipes.h"

namespace vantrek::tools {

// The music is made at half the effects' rate, mono: a minute is 2.6 MB instead of 10.6 MB at
// 44.1 kHz stereo, which the browser page downloads before the game starts, and the synthesised
// instruments have nothing above 11 kHz worth keeping.
constexpr int kMusicRate = SoundBuffer::kEffectRate / 2;

// The pieces: the menu's and one for each of the track's themes (city, harbour, park), each over a
// minute long and ending where it starts, so it loops without a seam.
std::vector<SoundRecipe> GameMusic();

}  // namespace vantrek::tools
