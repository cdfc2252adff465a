#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/SoundBuffer.h"

namespace vantrek::tools {

// Every sound of the game, by the file name the content refers to.
struct SoundRecipe {
    std::string name;
    std::function<void(SoundBuffer&)> build;
};

std::vector<SoundRecipe> GameSounds();

}  // namespace vantrek::tools
