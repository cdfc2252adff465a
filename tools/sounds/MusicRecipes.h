#pragma once

#include <vector>

#include "tools/sounds/SoundRecipes.h"

namespace vantrek::tools {

// The music is made at half the effects' rate, mono, and stored as IMA ADPCM: a minute is 0.7 MB
// instead of 10.6 MB as 16-bit PCM at 44.1 kHz stereo, which the browser page downloads and holds
// before the game starts; the synthesised instruments have nothing above 11 kHz worth keeping.
constexpr int kMusicRate = SoundBuffer::kEffectRate / 2;

// The pieces: the menu's and one for each of the track's themes (city, harbour, park), each over a
// minute long and ending where it starts, so it loops without a seam.
std::vector<SoundRecipe> GameMusic();

}  // namespace vantrek::tools
